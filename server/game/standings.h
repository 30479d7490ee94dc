#pragma once

#include "server/game/calendar.h"
#include "server/game/players.h"

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <map>
#include <unordered_map>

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

// One player's side of a finished duel.
struct Side {
    PlayerId player;
    std::int64_t score;
};

// What the finished duels add up to. A duel counts in the period in which its second turn was played.
// Rankings are by total score, and the senior player wins a tie. Each period's totals are summed up once, when the
// server starts, and then kept as duels finish, so that reading a rank costs the same however many have played. So are
// the ranks as they stood at the start of the day: they are the kept totals just before the day's first duel counts.
// And so is what each player did against each rival, in each period and last, so that reading a player's history costs
// what his rivals do, however many duels he has played against each.
class Standings {
public:
    Standings(Database& database, const Calendar& calendar);

    // Counts one player's score in a duel of that category that finished at that time, in the rankings only.
    void add(Category category, Time finished, PlayerId player, std::int64_t points);
    // Counts a duel in the rankings and in each side's history.
    void addDuel(Category category, Time finished, Side one, Side other);

    std::int64_t rankedCount(Category category, Period period, std::int64_t atMost);
    // From that rank, which counts from 1.
    std::vector<Standing> page(Category category, Period period, std::int64_t firstRank, std::int64_t count);
    // Of those players, the ranked ones in their order.
    std::vector<Standing> among(Category category, Period period, const std::vector<PlayerId>& players);
    // From 1; 0 for a player who is not ranked.
    std::int64_t rankOf(Category category, Period period, PlayerId player);
    std::int64_t pointsOf(Category category, Period period, PlayerId player);
    // The ranks of those players in the current period as it stood at the start of the day (UTC, or the start of the
    // period if that is later), ranked players only.
    std::map<PlayerId, std::int64_t> ranksThisMorning(Category category, const std::vector<PlayerId>& players);

    // The most recent rival first.
    std::vector<Rivalry> rivalries(PlayerId player, Period period);
    std::vector<PlayerId> lastRivals(PlayerId player);

    std::int64_t winsAgainst(PlayerId player, PlayerId rival, Period period);

private:
    // A period's ranking, best first, which tells a rank and finds one in a time that grows with the logarithm of
    // its size. It mirrors the table, and is read from it again after anything is undone.
    using Order = __gnu_pbds::tree<std::pair<std::int64_t, PlayerId>, __gnu_pbds::null_type, std::less<>,
                                   __gnu_pbds::rb_tree_tag, __gnu_pbds::tree_order_statistics_node_update>;
    Order& order(Category category, Period period);

    // The ranks of the current period at the start of a day.
    struct Morning {
        Time start;
        std::unordered_map<PlayerId, std::int64_t> ranks;
    };
    Time morningOf(Time time) const;
    Time lastFinished(Category category);
    const Morning& morning(Category category, Time start);

    Database& _database;
    const Calendar& _calendar;
    std::map<std::pair<Category, Time>, Order> _orders;
    // The latest morning of each category, kept when the first duel of a day counts or when a ranking needs it.
    std::map<Category, Morning> _mornings;
};

} // namespace server
