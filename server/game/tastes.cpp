#include "server/game/tastes.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <sstream>

namespace server {
namespace {

using Json = nlohmann::json;

std::string shareColumn(std::size_t playlist) {
    return "share" + std::to_string(playlist);
}

// Of the profiles that changed last, as many are weighed: players who have just played are those worth offering, and
// the time that a list takes stays the same however many have ever played.
constexpr std::int64_t mostWeighedProfiles = 500;

// Each profile in use, with its shares in columns of their own and the order in which it was last taken, made again
// at each start. It follows the players' profiles within the transaction that changes them.
void keepShares(Database& database, const Catalogue& catalogue, const std::string& profile) {
    std::string sql = "INSERT INTO taste_shares VALUES (?, (SELECT coalesce(max(taken), 0) + 1 FROM taste_shares)";
    Database::Values values{profile};
    for (const double share : sharesOf(catalogue, profile)) {
        sql += ", ?";
        values.emplace_back(share);
    }
    database.run(sql + ") ON CONFLICT DO UPDATE SET taken = excluded.taken", values);
}

} // namespace

Tastes::Tastes(Database& database, const Catalogue& catalogue) : _database(database), _catalogue(catalogue) {
    std::string columns, score;
    for (std::size_t i = 0; i < catalogue.playlists().size(); ++i) {
        columns += ", " + shareColumn(i) + " REAL NOT NULL";
        score += (i == 0 ? "" : " + ") + ("min(?" + std::to_string(i + 1) + ", " + shareColumn(i) + ")");
    }
    _database.run("CREATE TEMP TABLE taste_shares (profile TEXT PRIMARY KEY, taken INTEGER NOT NULL" + columns + ")");
    _database.run("CREATE INDEX temp.taste_shares_by_turn ON taste_shares (taken)");
    const std::string count = "?" + std::to_string(catalogue.playlists().size() + 1);
    // A new player has the empty profile without ever changing it, so that one is always weighed. Of the profiles, as
    // many as are needed, and all those as close as the last of them.
    _closestQuery =
        "WITH weighed AS (SELECT * FROM (SELECT * FROM taste_shares WHERE profile != '' "
        "ORDER BY taken DESC LIMIT " +
        std::to_string(mostWeighedProfiles) +
        ") UNION ALL "
        "SELECT * FROM taste_shares WHERE profile = '' AND EXISTS (SELECT 1 FROM players WHERE tastes = '')), "
        "scored AS MATERIALIZED (SELECT profile, round(100 * (" +
        score +
        ")) AS percent FROM weighed) "
        "SELECT percent, profile FROM scored WHERE percent >= coalesce("
        "(SELECT percent FROM scored ORDER BY percent DESC LIMIT 1 OFFSET " +
        count +
        " - 1), -1) "
        "ORDER BY percent DESC";

    if (_database.integer("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'tastes'") == 0) {
        _database.run("ALTER TABLE players ADD COLUMN tastes TEXT NOT NULL DEFAULT ''");
        for (const PlayerId player : _database.integers("SELECT id FROM players"))
            refreshProfile(_database, catalogue, player);
    }
    _database.run("CREATE INDEX IF NOT EXISTS players_by_tastes ON players (tastes, id)");
    keepShares(_database, catalogue, "");
    // Those of the newest players were taken last.
    for (const std::string& profile : _database.texts("SELECT tastes FROM players GROUP BY tastes ORDER BY max(id)"))
        keepShares(_database, catalogue, profile);
}

void Tastes::setLiked(PlayerId player, const std::string& track, bool liked) {
    if (liked)
        _database.run("INSERT OR IGNORE INTO likes VALUES (?, ?, ?)", {player, track, now()});
    else
        _database.run("DELETE FROM likes WHERE player = ? AND track = ?", {player, track});
}

bool Tastes::likes(PlayerId player, const std::string& track) {
    return _database.integer("SELECT 1 FROM likes WHERE player = ? AND track = ?", {player, track}) != 0;
}

std::vector<std::string> Tastes::likedTracks(PlayerId player) {
    return _database.texts("SELECT track FROM likes WHERE player = ? ORDER BY rowid DESC", {player});
}

std::vector<std::string> Tastes::chart(Time until) {
    return _database.texts("SELECT track FROM likes WHERE at <= ? GROUP BY track ORDER BY count(*) DESC, track",
                           {until});
}

void Tastes::setFavourite(PlayerId player, const std::string& playlist, bool favourite) {
    _database.run(favourite ? "INSERT OR IGNORE INTO favourites VALUES (?, ?)"
                            : "DELETE FROM favourites WHERE player = ? AND playlist = ?",
                  {player, playlist});
    refreshProfile(_database, _catalogue, player);
}

bool Tastes::isFavourite(PlayerId player, const std::string& playlist) {
    return _database.integer("SELECT 1 FROM favourites WHERE player = ? AND playlist = ?", {player, playlist}) != 0;
}

std::string Tastes::profileOf(PlayerId player) {
    const auto found = _database.texts("SELECT tastes FROM players WHERE id = ?", {player});
    return found.empty() ? "" : found.front();
}

std::vector<PlayerId> Tastes::closestTo(const std::string& profile, std::int64_t count) {
    Database::Values values;
    for (const double share : sharesOf(_catalogue, profile))
        values.emplace_back(share);
    values.emplace_back(count);
    std::map<std::int64_t, Json, std::greater<>> profilesByPercent;
    for (const Row& row : _database.run(_closestQuery, values))
        profilesByPercent[row.integer(0)].push_back(row.text(1));

    std::vector<PlayerId> closest;
    for (const auto& [percent, profiles] : profilesByPercent) {
        for (const PlayerId id : _database.integers("SELECT id FROM players WHERE tastes IN "
                                                    "(SELECT value FROM json_each(?)) ORDER BY id LIMIT ?",
                                                    {profiles.dump(), count - std::ssize(closest)}))
            closest.push_back(id);
        if (std::ssize(closest) >= count)
            break;
    }
    return closest;
}

void refreshProfile(Database& database, const Catalogue& catalogue, PlayerId player) {
    const std::string earlier = database.texts("SELECT tastes FROM players WHERE id = ?", {player}).at(0);
    std::string profile;
    for (const Row& row :
         database.run("SELECT playlist, max(xp), max(favourite) FROM ("
                      "SELECT playlist, xp, 0 AS favourite FROM experience WHERE player = ?1 AND xp > 0 "
                      "UNION ALL SELECT playlist, 0, 1 FROM favourites WHERE player = ?1) "
                      "GROUP BY playlist ORDER BY playlist",
                      {player}))
        profile += (profile.empty() ? "" : ",") + row.text(0) + ':' + row.text(1) + ':' + row.text(2);
    database.run("UPDATE players SET tastes = ? WHERE id = ?", {profile, player});
    if (profile == earlier)
        return;
    keepShares(database, catalogue, profile);
    if (!earlier.empty() &&
        database.integer("SELECT count(*) FROM (SELECT 1 FROM players WHERE tastes = ? LIMIT 1)", {earlier}) == 0)
        database.run("DELETE FROM taste_shares WHERE profile = ?", {earlier});
}

std::vector<Interest> interestsIn(const std::string& profile) {
    std::vector<Interest> interests;
    std::istringstream entries(profile);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const auto first = entry.find(':');
        const auto second = entry.rfind(':');
        if (first != std::string::npos && second > first)
            interests.push_back({entry.substr(0, first), std::stoll(entry.substr(first + 1, second - first - 1)),
                                 entry.substr(second + 1) == "1"});
    }
    return interests;
}

} // namespace server

namespace server {

std::vector<double> sharesOf(const Catalogue& catalogue, const std::string& profile) {
    const std::vector<Interest> interests = interestsIn(profile);
    std::vector<double> weights;
    for (const Playlist& playlist : catalogue.playlists()) {
        const auto found = std::ranges::find(interests, playlist.code, &Interest::playlist);
        weights.push_back(found == interests.end() ? 1.0
                                                   : 1 + std::sqrt(found->experience) + (found->favourite ? 4 : 0));
    }
    const double total = std::reduce(weights.begin(), weights.end());
    for (double& weight : weights)
        weight /= total;
    return weights;
}

std::int64_t compatibility(const std::vector<double>& mine, const std::vector<double>& theirs) {
    double shared = 0;
    for (std::size_t i = 0; i < mine.size(); ++i)
        shared += std::min(mine[i], theirs[i]);
    return std::lround(100 * shared);
}

} // namespace server
