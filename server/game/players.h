#pragma once

#include "server/catalogue/catalogue.h"
#include "server/store/database.h"

#include <optional>

namespace server {

using PlayerId = std::int64_t;

// The opponent in a solo match.
inline constexpr PlayerId nobody = 0;

struct Player {
    PlayerId id = nobody;
    std::string code;
    bool house = false;
    std::string guestKeyHash; // of the installation id, while it is a guest's only credential
    std::string email;
    std::string passwordHash;
    std::string facebookId;
    std::string name;
    std::string avatar;
    std::string country;
    std::string birthDate;
    Language language = Language::English;
    bool optedIn = false;
    bool messengerOn = true;
    bool streaming = false;
    std::int64_t logins = 0;
    std::int64_t translations = 0;

    // A guest has no messenger: nobody can write to him.
    bool isGuest() const { return !guestKeyHash.empty(); }
};

// A player's name as somebody who speaks that language reads it: house players are tagged in it.
std::string nameSeenIn(const Player& player, Language language);

// Who plays here, their gold and their login tokens.
class Players {
public:
    static constexpr int startingGold = 300;

    explicit Players(Database& database);

    Player create(bool house);
    void save(const Player& player);

    // `nobody` gives a nameless player with the code "0".
    Player get(PlayerId id);
    // In the order of the ids, all of which exist: only what others see of them (code, Facebook id, name, country,
    // avatar, messenger switch and whether it is a guest), for lists.
    std::vector<Player> shown(const std::vector<PlayerId>& ids);

    // The game names an opponent by his code or by his Facebook id; the two never look alike.
    std::optional<Player> named(const std::string& codeOrFacebookId);
    // An account that logs in with this e-mail and a password.
    std::optional<Player> withEmail(const std::string& email);
    // Whoever holds this e-mail, with a password or not: an address belongs to one player only.
    std::optional<Player> holderOf(const std::string& email);
    std::optional<Player> guestOf(const std::string& installationId);
    std::vector<Player> all();

    // Gold is kept out of Player, so that saving a record read earlier cannot undo a payout.
    std::int64_t gold(PlayerId id);
    void addGold(PlayerId id, std::int64_t amount);

    std::string openSession(PlayerId id);
    void closeSession(const std::string& token);
    // All of the player's sessions but that one.
    void closeOtherSessions(PlayerId id, const std::string& kept);
    std::optional<Player> loggedInWith(const std::string& token);

private:
    std::vector<Player> select(const std::string& condition, const Database::Values& values);
    std::optional<Player> find(const std::string& condition, const std::string& value);

    Database& _database;
};

} // namespace server
