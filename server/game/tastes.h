#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace server {

// Each profile in use and the order in which it was last taken, in a temporary table made again at each start, which
// follows the players' profiles within the transaction that changes them. Their shares are kept beside it in memory,
// so that a list weighs them without asking the database; they are read from it again after anything is undone.
class TasteShares {
public:
    TasteShares(Database& database, const Catalogue& catalogue);

    // Taken last of all.
    void take(const std::string& profile);
    void forget(const std::string& profile);

    // The profiles other than the empty one, those taken last first, until `visit` returns false.
    void latest(const std::function<bool(const std::string&, const std::vector<double>&)>& visit);

private:
    struct Kept {
        std::int64_t taken;
        std::vector<double> shares;
    };

    void keep(const std::string& profile, std::int64_t taken);

    Database& _database;
    const Catalogue& _catalogue;
    bool _read = false;
    std::unordered_map<std::string, Kept> _kept;
    // The entries of `_kept`, which stay where they are while they are kept, the last taken first.
    std::map<std::int64_t, const std::pair<const std::string, Kept>*, std::greater<>> _byTurn;
};

// The tracks that players like and their favourite playlists.
class Tastes {
public:
    // Gives each player of an earlier version his profile.
    Tastes(Database& database, const Catalogue& catalogue, TasteShares& shares);

    void setLiked(PlayerId player, const std::string& track, bool liked);
    bool likes(PlayerId player, const std::string& track);

    // The latest like first.
    std::vector<std::string> likedTracks(PlayerId player);

    // The tracks by their number of likes, counting those given up to that time.
    std::vector<std::string> chart(Time until);

    void setFavourite(PlayerId player, const std::string& playlist, bool favourite);
    bool isFavourite(PlayerId player, const std::string& playlist);

    std::string profileOf(PlayerId player);
    // As many players whose tastes are closest to those of that profile, by compatibility() and then from the lowest
    // id. Those who care alike share a profile, whose shares are kept as profiles change; of those, only the ones taken
    // last are weighed, a bounded number however many have ever played.
    std::vector<PlayerId> closestTo(const std::string& profile, std::int64_t count);

private:
    Database& _database;
    const Catalogue& _catalogue;
    TasteShares& _shares;
};

// What a player cares for, in one text that is the same for players who care alike: "playlist:experience:favourite"
// for each playlist that he has played or made a favourite, in the order of the codes. Kept in `players.tastes`.
void refreshProfile(Database& database, TasteShares& shares, PlayerId player);

// The share of his interest that a player of that profile gives each playlist of the catalogue, in its order. Never
// zero, so that a newcomer resembles everybody somewhat.
std::vector<double> sharesOf(const Catalogue& catalogue, const std::string& profile);

// The share of their interests that two players have in common, in whole percent: the game would read a decimal
// point according to the player's country.
std::int64_t compatibility(const std::vector<double>& mine, const std::vector<double>& theirs);

struct Interest {
    std::string playlist;
    std::int64_t experience;
    bool favourite;
};
std::vector<Interest> interestsIn(const std::string& profile);

} // namespace server
