#include "server/game/tastes.h"

namespace server {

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
}

bool Tastes::isFavourite(PlayerId player, const std::string& playlist) {
    return _database.integer("SELECT 1 FROM favourites WHERE player = ? AND playlist = ?", {player, playlist}) != 0;
}

} // namespace server
