#include "server/game/tastes.h"

#include <sstream>

namespace server {

Tastes::Tastes(Database& database) : _database(database) {
    if (_database.integer("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'tastes'") == 0) {
        _database.run("ALTER TABLE players ADD COLUMN tastes TEXT NOT NULL DEFAULT ''");
        for (const PlayerId player : _database.integers("SELECT id FROM players"))
            refreshProfile(_database, player);
    }
    _database.run("CREATE INDEX IF NOT EXISTS players_by_tastes ON players (tastes, id)");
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
    refreshProfile(_database, player);
}

bool Tastes::isFavourite(PlayerId player, const std::string& playlist) {
    return _database.integer("SELECT 1 FROM favourites WHERE player = ? AND playlist = ?", {player, playlist}) != 0;
}

std::vector<Tastes::Group> Tastes::groups() {
    std::vector<Group> found;
    for (const Row& row : _database.run("SELECT tastes, count(*) FROM players GROUP BY tastes"))
        found.push_back({row.text(0), row.integer(1)});
    return found;
}

std::string Tastes::profileOf(PlayerId player) {
    const auto found = _database.texts("SELECT tastes FROM players WHERE id = ?", {player});
    return found.empty() ? "" : found.front();
}

std::vector<PlayerId> Tastes::members(const std::string& profile, std::int64_t limit) {
    return _database.integers("SELECT id FROM players WHERE tastes = ? ORDER BY id LIMIT ?", {profile, limit});
}

void refreshProfile(Database& database, PlayerId player) {
    std::string profile;
    for (const Row& row :
         database.run("SELECT playlist, max(xp), max(favourite) FROM ("
                      "SELECT playlist, xp, 0 AS favourite FROM experience WHERE player = ?1 AND xp > 0 "
                      "UNION ALL SELECT playlist, 0, 1 FROM favourites WHERE player = ?1) "
                      "GROUP BY playlist ORDER BY playlist",
                      {player}))
        profile += (profile.empty() ? "" : ",") + row.text(0) + ':' + row.text(1) + ':' + row.text(2);
    database.run("UPDATE players SET tastes = ? WHERE id = ?", {profile, player});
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
