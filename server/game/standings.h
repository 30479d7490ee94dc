#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

namespace server {

struct Standing {
    PlayerId player;
    std::int64_t points;
};

// How one player fared against one rival.
struct Rivalry {
    PlayerId rival;
    std::int64_t duels;
    std::int64_t wins;
    std::int64_t losses;
    std::int64_t points;
};

// What the finished duels add up to. A duel counts in the period in which its second turn was played.
class Standings {
public:
    explicit Standings(Database& database) : _database(database) {}

    // Everyone who finished a duel of that category, by total score; the senior player wins a tie.
    std::vector<Standing> ranking(Category category, Period period);

    // The most recent rival first.
    std::vector<Rivalry> rivalries(PlayerId player, Period period);
    std::vector<PlayerId> lastRivals(PlayerId player);

    std::int64_t winsAgainst(PlayerId player, PlayerId rival, Period period);

private:
    Database& _database;
};

} // namespace server
