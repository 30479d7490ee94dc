#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

namespace server {

// The tracks that players like and their favourite playlists.
class Tastes {
public:
    // Gives each player of an earlier version his profile.
    explicit Tastes(Database& database);

    void setLiked(PlayerId player, const std::string& track, bool liked);
    bool likes(PlayerId player, const std::string& track);

    // The latest like first.
    std::vector<std::string> likedTracks(PlayerId player);

    // The tracks by their number of likes, counting those given up to that time.
    std::vector<std::string> chart(Time until);

    void setFavourite(PlayerId player, const std::string& playlist, bool favourite);
    bool isFavourite(PlayerId player, const std::string& playlist);

    // Players who care alike for each playlist, by the profile that they share. Few players have played much, so there
    // are few groups however many players there are.
    struct Group {
        std::string profile;
        std::int64_t size;
    };
    std::vector<Group> groups();
    std::string profileOf(PlayerId player);
    // From the lowest id.
    std::vector<PlayerId> members(const std::string& profile, std::int64_t limit);

private:
    Database& _database;
};

// What a player cares for, in one text that is the same for players who care alike: "playlist:experience:favourite"
// for each playlist that he has played or made a favourite, in the order of the codes. Kept in `players.tastes`.
void refreshProfile(Database& database, PlayerId player);

struct Interest {
    std::string playlist;
    std::int64_t experience;
    bool favourite;
};
std::vector<Interest> interestsIn(const std::string& profile);

} // namespace server
