#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

namespace server {

// The tracks that players like and their favourite playlists.
class Tastes {
public:
    explicit Tastes(Database& database) : _database(database) {}

    void setLiked(PlayerId player, const std::string& track, bool liked);
    bool likes(PlayerId player, const std::string& track);

    // The latest like first.
    std::vector<std::string> likedTracks(PlayerId player);

    // The tracks by their number of likes, counting those given up to that time.
    std::vector<std::string> chart(Time until);

    void setFavourite(PlayerId player, const std::string& playlist, bool favourite);
    bool isFavourite(PlayerId player, const std::string& playlist);

private:
    Database& _database;
};

} // namespace server
