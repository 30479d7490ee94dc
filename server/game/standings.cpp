#include "server/game/standings.h"

namespace server {
namespace {

std::string placeholders(std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += i == 0 ? "?" : ", ?";
    return list;
}

std::vector<Standing> standingsIn(const std::vector<Row>& rows) {
    std::vector<Standing> standings;
    for (const Row& row : rows)
        standings.push_back({row.integer(0), row.integer(1)});
    return standings;
}

} // namespace

// Temporary tables belong to the connection, so they are made again from the duels at each start, whatever the
// length of the periods has become.
Standings::Standings(Database& database, const Calendar& calendar) : _database(database), _calendar(calendar) {
    _database.run("CREATE TEMP TABLE standings (category INTEGER, period INTEGER, player INTEGER, "
                  "points INTEGER NOT NULL, PRIMARY KEY (category, period, player))");
    _database.run("INSERT INTO standings SELECT category, at - ((at - ?1) % ?2 + ?2) % ?2, player, sum(score) "
                  "FROM outcomes GROUP BY 1, 2, 3",
                  {_calendar.origin(), _calendar.length()});
    _database.run("CREATE TEMP TABLE rivalries (player INTEGER, period INTEGER, rival INTEGER, duels INTEGER NOT NULL, "
                  "wins INTEGER NOT NULL, losses INTEGER NOT NULL, points INTEGER NOT NULL, last INTEGER NOT NULL, "
                  "PRIMARY KEY (player, period, rival))");
    _database.run(
        "INSERT INTO rivalries SELECT player, at - ((at - ?1) % ?2 + ?2) % ?2, rival, count(*), "
        "sum(score > rival_score), sum(score < rival_score), sum(score), max(at) FROM outcomes GROUP BY 1, 2, 3",
        {_calendar.origin(), _calendar.length()});
    // Each player's rivals, the latest read first.
    _database.run("CREATE TEMP TABLE last_rivals (player INTEGER, rival INTEGER, last INTEGER NOT NULL, "
                  "PRIMARY KEY (player, rival))");
    _database.run("CREATE INDEX temp.last_rivals_by_time ON last_rivals (player, last, rival)");
    _database.run("INSERT INTO last_rivals SELECT player, rival, max(last) FROM rivalries GROUP BY 1, 2");
    // A start on a day that has had duels cannot take the morning from the totals; it sums the period up to that
    // morning, as it has just summed the whole history.
    const Time morning = morningOf(_calendar.clock().now());
    for (const Category category : {Category::Film, Category::Series}) {
        if (lastFinished(category) < morning)
            continue;
        Morning& kept = _mornings[category];
        kept.start = morning;
        for (const Row& row :
             _database.run("SELECT player, row_number() OVER (ORDER BY sum(score) DESC, player) "
                           "FROM outcomes WHERE category = ?1 AND at >= ?2 AND at < ?3 GROUP BY player",
                           {static_cast<int>(category), _calendar.periodAt(morning).start, morning}))
            kept.ranks.emplace(row.integer(0), row.integer(1));
    }
    // An undone duel of today leaves the morning as it was. If no duel of today is left, the morning may have been
    // taken from totals that held an undone duel of yesterday: it is taken again from the totals as they are back.
    _database.onUndo([this] {
        _orders.clear();
        std::erase_if(_mornings, [this](const auto& kept) { return lastFinished(kept.first) < kept.second.start; });
    });
}

// The start of the day, or of the period if that is later.
Time Standings::morningOf(Time time) const {
    return std::max(_calendar.periodAt(time).start, time - time % day);
}

// When the latest match of that category finished. Solo matches count too: they can only make it later.
Time Standings::lastFinished(Category category) {
    return _database.integer("SELECT max(changed_at) FROM matches WHERE stage = 2 AND category = ?",
                             {static_cast<int>(category)});
}

// Taken from the totals unless that morning or a later one is kept: right while no duel of that day is counted.
const Standings::Morning& Standings::morning(Category category, Time start) {
    if (const auto found = _mornings.find(category); found != _mornings.end() && found->second.start >= start)
        return found->second;
    const Order& ranked = order(category, _calendar.periodAt(start));
    Morning& kept = _mornings[category];
    kept.start = start;
    kept.ranks.clear();
    kept.ranks.reserve(ranked.size());
    for (std::int64_t rank = 1; const auto& [points, player] : ranked)
        kept.ranks.emplace(player, rank++);
    return kept;
}

// Higher points first, then the senior player.
Standings::Order& Standings::order(Category category, Period period) {
    const auto key = std::pair(category, period.start);
    if (const auto found = _orders.find(key); found != _orders.end())
        return found->second;
    // One period of each category is kept: the one asked for last, which is the current one but for a moment.
    std::erase_if(_orders, [&](const auto& kept) { return kept.first.first == category; });
    Order& made = _orders[key];
    for (const Row& row : _database.run("SELECT player, points FROM standings WHERE category = ? AND period = ?",
                                        {static_cast<int>(category), period.start}))
        made.insert({-row.integer(1), row.integer(0)});
    return made;
}

void Standings::add(Category category, Time finished, PlayerId player, std::int64_t points) {
    const Period period = _calendar.periodAt(finished);
    morning(category, morningOf(finished));
    if (const auto kept = _orders.find({category, period.start}); kept != _orders.end()) {
        const auto earlier =
            _database.run("SELECT points FROM standings WHERE category = ? AND period = ? AND player = ?",
                          {static_cast<int>(category), period.start, player});
        const std::int64_t before = earlier.empty() ? 0 : earlier[0].integer(0);
        if (!earlier.empty())
            kept->second.erase({-before, player});
        kept->second.insert({-(before + points), player});
    }
    _database.run("INSERT INTO standings VALUES (?, ?, ?, ?) "
                  "ON CONFLICT DO UPDATE SET points = points + excluded.points",
                  {static_cast<int>(category), _calendar.periodAt(finished).start, player, points});
}

void Standings::addDuel(Category category, Time finished, Side one, Side other) {
    const Period period = _calendar.periodAt(finished);
    for (const auto& [mine, theirs] : {std::pair(one, other), std::pair(other, one)}) {
        add(category, finished, mine.player, mine.score);
        _database.run(
            "INSERT INTO rivalries VALUES (?1, ?2, ?3, 1, ?4 > ?5, ?4 < ?5, ?4, ?6) ON CONFLICT DO UPDATE SET "
            "duels = duels + 1, wins = wins + excluded.wins, losses = losses + excluded.losses, "
            "points = points + excluded.points, last = max(last, excluded.last)",
            {mine.player, period.start, theirs.player, mine.score, theirs.score, finished});
        _database.run("INSERT INTO last_rivals VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET "
                      "last = max(last, excluded.last)",
                      {mine.player, theirs.player, finished});
    }
}

std::int64_t Standings::rankedCount(Category category, Period period, std::int64_t atMost) {
    return std::min(static_cast<std::int64_t>(order(category, period).size()), atMost);
}

std::vector<Standing> Standings::page(Category category, Period period, std::int64_t firstRank, std::int64_t count) {
    const Order& ranked = order(category, period);
    std::vector<Standing> standings;
    for (auto at = ranked.find_by_order(firstRank - 1); at != ranked.end() && std::ssize(standings) < count; ++at)
        standings.push_back({at->second, -at->first});
    return standings;
}

std::vector<Standing> Standings::among(Category category, Period period, const std::vector<PlayerId>& players) {
    Database::Values values{static_cast<int>(category), period.start};
    values.insert(values.end(), players.begin(), players.end());
    return standingsIn(_database.run("SELECT player, points FROM standings WHERE category = ? AND period = ? "
                                     "AND player IN (" +
                                         placeholders(players.size()) + ") ORDER BY points DESC, player",
                                     values));
}

std::int64_t Standings::rankOf(Category category, Period period, PlayerId player) {
    const auto points = _database.run("SELECT points FROM standings WHERE category = ? AND period = ? AND player = ?",
                                      {static_cast<int>(category), period.start, player});
    if (points.empty())
        return 0;
    return 1 + static_cast<std::int64_t>(order(category, period).order_of_key({-points[0].integer(0), player}));
}

std::int64_t Standings::pointsOf(Category category, Period period, PlayerId player) {
    return _database.integer("SELECT points FROM standings WHERE category = ? AND period = ? AND player = ?",
                             {static_cast<int>(category), period.start, player});
}

std::map<PlayerId, std::int64_t> Standings::ranksThisMorning(Category category, const std::vector<PlayerId>& players) {
    // Had a duel of today been counted, its morning would be kept already.
    const auto& kept = morning(category, morningOf(_calendar.clock().now())).ranks;
    std::map<PlayerId, std::int64_t> ranks;
    for (const PlayerId player : players)
        if (const auto found = kept.find(player); found != kept.end())
            ranks[player] = found->second;
    return ranks;
}

std::vector<Rivalry> Standings::rivalries(PlayerId player, Period period) {
    std::vector<Rivalry> found;
    for (const Row& row : _database.run("SELECT rival, duels, wins, losses, points FROM rivalries "
                                        "WHERE player = ? AND period = ? ORDER BY last DESC, rival DESC",
                                        {player, period.start}))
        found.push_back({row.integer(0), row.integer(1), row.integer(2), row.integer(3), row.integer(4)});
    return found;
}

std::vector<PlayerId> Standings::lastRivals(PlayerId player) {
    return _database.integers("SELECT rival FROM last_rivals WHERE player = ? ORDER BY last DESC, rival DESC LIMIT 50",
                              {player});
}

std::int64_t Standings::winsAgainst(PlayerId player, PlayerId rival, Period period) {
    return _database.integer("SELECT wins FROM rivalries WHERE player = ? AND period = ? AND rival = ?",
                             {player, period.start, rival});
}

} // namespace server
