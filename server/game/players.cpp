/*
 * Turns rows of the players table into Player records and back, and looks after gold and login
 * sessions. Lookups by code, e-mail, guest key or session token go through find, which turns away
 * an empty value, then through select, which builds the query and hands each row to playerOf. Gold
 * has its own statements and is not among the columns that save writes. Guest keys and session
 * tokens are stored as fingerprints, so whatever a caller brings is hashed before it is compared.
 */
#include "server/game/players.h"

#include <unordered_map>

#include "server/game/refusal.h"
#include "server/store/secrets.h"

namespace server {
namespace {

// The order matters in three places. select puts id, code and house in front, so guest_key is
// column 3 and translations column 16 in playerOf; save binds its values in this same order, with
// one placeholder for each column. A new column has to be added to all three.
const std::string editableColumns = "guest_key, email, password_hash, facebook_id, name, avatar, country, birth_date, "
                                    "french, opted_in, messenger_on, streaming, logins, translations";

Player playerOf(const Row& row) {
    return {.id = row.integer(0),
            .code = row.text(1),
            .house = row.integer(2) != 0,
            .guestKeyHash = row.text(3),
            .email = row.text(4),
            .passwordHash = row.text(5),
            .facebookId = row.text(6),
            .name = row.text(7),
            .avatar = row.text(8),
            .country = row.text(9),
            .birthDate = row.text(10),
            .language = row.integer(11) != 0 ? Language::French : Language::English,
            .optedIn = row.integer(12) != 0,
            .messengerOn = row.integer(13) != 0,
            .streaming = row.integer(14) != 0,
            .logins = row.integer(15),
            .translations = row.integer(16)};
}

const Localized houseTag{" (house)", " (maison)"};

} // namespace

Players::Players(Database& database) : _database(database) {
    // Before they were hashed, guest keys were kept as they are: 32 digits, where a fingerprint has 64.
    const auto clear = _database.run("SELECT id, guest_key FROM players WHERE length(guest_key) = 32");
    // A rewritten key has 64 digits, so the query above no longer picks it: a later start does not
    // hash it twice.
    for (const Row& row : clear)
        _database.run("UPDATE players SET guest_key = ? WHERE id = ?", {fingerprint(row.text(1)), row.integer(0)});
    if (!clear.empty()) // what the keys were is left neither in the journal nor in freed pages
        _database.run("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::string nameSeenIn(const Player& player, Language language) {
    if (!player.house || !player.name.ends_with(houseTag.english))
        return player.name;
    // The stored name carries the English tag, which is cut off and replaced: "Ada (house)" has 11
    // characters, less 8 leaves "Ada", and a French reader gets "Ada (maison)".
    return player.name.substr(0, player.name.size() - houseTag.english.size()) + houseTag.in(language);
}

Player Players::create(bool house) {
    return get(_database.integer("INSERT INTO players (code, house, gold) VALUES (?, ?, ?) RETURNING id",
                                 {"p" + randomHex(6), house, startingGold}));
}

// Writes every editable column, so the record must be a full one, from get, select or find. One
// from shown has an empty e-mail and password hash, and saving it would wipe those in the table.
void Players::save(const Player& p) {
    _database.run("UPDATE players SET (" + editableColumns + ") = (?,?,?,?,?,?,?,?,?,?,?,?,?,?) WHERE id = ?",
                  {p.guestKeyHash, p.email, p.passwordHash, p.facebookId, p.name, p.avatar, p.country, p.birthDate,
                   p.language == Language::French, p.optedIn, p.messengerOn, p.streaming, p.logins, p.translations,
                   p.id});
}

Player Players::get(PlayerId id) {
    // An id without a row makes at(0) throw std::out_of_range.
    if (id != nobody)
        return select("id = ?", {id}).at(0);
    Player ghost;
    ghost.code = "0";
    return ghost;
}

std::vector<Player> Players::shown(const std::vector<PlayerId>& ids) {
    // Builds a JSON array, such as [3,7], which is bound as one value however many ids there are.
    // A size of 1 means that only the bracket is there, so no comma is due yet.
    std::string list = "[";
    for (const PlayerId id : ids)
        list += (list.size() == 1 ? "" : ",") + std::to_string(id);
    const auto rows =
        _database.run("SELECT id, code, house, facebook_id, name, country, avatar, messenger_on, guest_key "
                      "FROM players WHERE id IN (SELECT value FROM json_each(?))",
                      {list + "]"});
    // Each player is made once, straight from his row, in the order asked for.
    std::unordered_map<PlayerId, const Row*> rowOf;
    rowOf.reserve(rows.size());
    for (const Row& row : rows)
        rowOf.emplace(row.integer(0), &row);
    std::vector<Player> players;
    players.reserve(ids.size());
    for (const PlayerId id : ids) {
        if (id == nobody) {
            players.push_back(get(nobody));
            continue;
        }
        // An id asked for twice gives two players from the same row. One that has no row makes at
        // throw.
        const Row& row = *rowOf.at(id);
        Player& player = players.emplace_back();
        player.id = id;
        player.code = row.text(1);
        player.house = row.integer(2) != 0;
        player.facebookId = row.text(3);
        player.name = row.text(4);
        player.country = row.text(5);
        player.avatar = row.text(6);
        player.messengerOn = row.integer(7) != 0;
        player.guestKeyHash = row.text(8);
    }
    return players;
}

std::optional<Player> Players::named(const std::string& codeOrFacebookId) {
    // ?1 stands twice for the one bound value. Since find refuses an empty value, an empty name
    // cannot match the players who have no Facebook id.
    return find("code = ?1 OR facebook_id = ?1", codeOrFacebookId);
}

std::optional<Player> Players::withEmail(const std::string& email) {
    return find("email = ? COLLATE NOCASE AND password_hash != ''", email);
}

std::optional<Player> Players::holderOf(const std::string& email) {
    return find("email = ? COLLATE NOCASE", email);
}

std::optional<Player> Players::guestOf(const std::string& installationId) {
    // The test for empty has to come before the hashing: the fingerprint of an empty id is not
    // itself empty, so find would let it through.
    return installationId.empty() ? std::nullopt : find("guest_key = ?", fingerprint(installationId));
}

std::vector<Player> Players::all() {
    return select("TRUE", {});
}

std::int64_t Players::gold(PlayerId id) {
    return _database.integer("SELECT gold FROM players WHERE id = ?", {id});
}

void Players::addGold(PlayerId id, std::int64_t amount) {
    // A negative amount spends. With 300 in hand, -300 leaves 0, while -301 throws the refusal
    // before anything is written.
    require(gold(id) + amount >= 0, Error::NotEnoughGold);
    _database.run("UPDATE players SET gold = gold + ? WHERE id = ?", {amount, id});
}

std::string Players::openSession(PlayerId id) {
    // The caller gets the only clear copy of the token; the table holds its fingerprint, from
    // which it cannot be given out again.
    const std::string token = randomHex(20);
    _database.run("INSERT INTO sessions VALUES (?, ?)", {fingerprint(token), id});
    return token;
}

void Players::closeSession(const std::string& token) {
    _database.run("DELETE FROM sessions WHERE token_hash = ?", {fingerprint(token)});
}

void Players::closeOtherSessions(PlayerId id, const std::string& kept) {
    _database.run("DELETE FROM sessions WHERE player = ? AND token_hash != ?", {id, fingerprint(kept)});
}

std::optional<Player> Players::loggedInWith(const std::string& token) {
    return find("id = (SELECT player FROM sessions WHERE token_hash = ?)", fingerprint(token));
}

std::vector<Player> Players::select(const std::string& condition, const Database::Values& values) {
    std::vector<Player> players;
    for (const Row& row : _database.run("SELECT id, code, house, " + editableColumns + " FROM players WHERE " +
                                            condition + " ORDER BY id",
                                        values))
        players.push_back(playerOf(row));
    return players;
}

std::optional<Player> Players::find(const std::string& condition, const std::string& value) {
    // An empty column means "none": it identifies nobody.
    const auto found = value.empty() ? std::vector<Player>() : select(condition, {value});
    return found.empty() ? std::nullopt : std::optional(found.front());
}

} // namespace server
