#include "server/game/standings.h"

namespace server {

std::vector<Standing> Standings::ranking(Category category, Period period) {
    std::vector<Standing> standings;
    for (const Row& row : _database.run("SELECT player, sum(score) AS points FROM outcomes "
                                        "WHERE category = ? AND at >= ? AND at < ? "
                                        "GROUP BY player ORDER BY points DESC, player",
                                        {static_cast<int>(category), period.start, period.end}))
        standings.push_back({row.integer(0), row.integer(1)});
    return standings;
}

std::vector<Rivalry> Standings::rivalries(PlayerId player, Period period) {
    std::vector<Rivalry> found;
    for (const Row& row :
         _database.run("SELECT rival, count(*), sum(score > rival_score), sum(score < rival_score), sum(score) "
                       "FROM outcomes WHERE player = ? AND at >= ? AND at < ? GROUP BY rival ORDER BY max(at) DESC",
                       {player, period.start, period.end}))
        found.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4)});
    return found;
}

std::vector<PlayerId> Standings::lastRivals(PlayerId player) {
    return _database.integers(
        "SELECT rival FROM outcomes WHERE player = ? GROUP BY rival ORDER BY max(at) DESC LIMIT 50", {player});
}

std::int64_t Standings::winsAgainst(PlayerId player, PlayerId rival, Period period) {
    for (const Rivalry& rivalry : rivalries(player, period))
        if (rivalry.rival == rival)
            return rivalry.wins;
    return 0;
}

} // namespace server
