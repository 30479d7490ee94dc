#include "server/game/standings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace server;

constexpr PlayerId me = 1, ann = 2, bob = 3, cid = 4;
// Others are numbered from here up.
constexpr PlayerId firstOther = 100;

std::filesystem::path freshFile() {
    const std::filesystem::path file =
        std::filesystem::path(testing::TempDir()) /
        (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
    std::filesystem::remove(file);
    return file;
}

// One player's few duels on a server whose other players have played many, in the current and the previous period.
class History : public testing::Test {
protected:
    History() {
        duel(1, ann, 9000, 3600, now() - 7 * day); // the previous period
        duel(2, ann, 1800, 5400, now() - 3000);
        duel(3, bob, 7200, 1800, now() - 2000);
        duel(4, ann, 9000, 0, now() - 1000);
        // Played, but not finished: it counts nowhere.
        database.run("INSERT INTO matches VALUES (5, ?, ?, 'p', 0, '[]', 1, ?, 0)", {me, cid, now()});
        database.run("INSERT INTO turns VALUES (5, ?, '[]', 9000, 0)", {me});
        addOthersDuels(100);
    }

    void duel(std::int64_t match, PlayerId rival, std::int64_t mine, std::int64_t theirs, Time at) {
        database.run("INSERT INTO matches VALUES (?, ?, ?, 'p', 0, '[]', 2, ?, 0)", {match, me, rival, at});
        database.run("INSERT INTO turns VALUES (?, ?, '[]', ?, 0), (?, ?, '[]', ?, 0)",
                     {match, me, mine, match, rival, theirs});
    }

    // Finished duels between other players, half of them in the previous period.
    void addOthersDuels(std::int64_t count) {
        const std::int64_t first = 1000 + _othersDuels;
        database.run("WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + ?2 - 1) "
                     "INSERT INTO matches SELECT i, ?3 + i % 500, ?3 + (i * 7 + 1) % 500, 'p', i % 2, '[]', 2, "
                     "?4 - (i % 2) * 7 * ?5 - i, 0 FROM n",
                     {first, count, firstOther, now(), day});
        database.run("INSERT INTO turns SELECT id, challenger, '[]', id % 6 * 1800, 0 FROM matches WHERE id >= ?1 "
                     "UNION ALL SELECT id, opponent, '[]', id % 4 * 1800, 0 FROM matches WHERE id >= ?1",
                     {first});
        _othersDuels += count;
    }

    std::int64_t cost(const std::function<void()>& query) {
        const std::int64_t before = database.steps();
        query();
        return database.steps() - before;
    }

    // What each of the player's history reads costs.
    std::vector<std::int64_t> costs() {
        return {cost([&] { standings.lastRivals(me); }), cost([&] { standings.rivalries(me, calendar.current()); }),
                cost([&] { standings.rivalries(me, calendar.previous()); }),
                cost([&] { standings.winsAgainst(me, ann, calendar.current()); })};
    }

    Database database{freshFile()};
    Calendar calendar{std::nullopt};
    Standings standings{database, calendar};

private:
    std::int64_t _othersDuels = 0;
};

TEST_F(History, APlayersHistoryIsHisFinishedDuelsTheLatestRivalFirst) {
    EXPECT_EQ(standings.lastRivals(me), (std::vector{ann, bob}));
    const auto current = standings.rivalries(me, calendar.current());
    ASSERT_EQ(current.size(), 2U);
    EXPECT_EQ(std::vector({current[0].rival, current[0].duels, current[0].wins, current[0].losses, current[0].points}),
              (std::vector<std::int64_t>{ann, 2, 1, 1, 10800}));
    EXPECT_EQ(std::vector({current[1].rival, current[1].duels, current[1].wins, current[1].losses, current[1].points}),
              (std::vector<std::int64_t>{bob, 1, 1, 0, 7200}));
    const auto previous = standings.rivalries(me, calendar.previous());
    ASSERT_EQ(previous.size(), 1U);
    EXPECT_EQ(previous[0].points, 9000);
    EXPECT_EQ(standings.winsAgainst(ann, me, calendar.current()), 1);
}

// The server's history grows with its players, and what one player reads of it must not.
TEST_F(History, ReadingAPlayersHistoryCostsTheSameHoweverMuchOthersHavePlayed) {
    const auto few = costs();
    addOthersDuels(5000);
    EXPECT_EQ(costs(), few);
    EXPECT_EQ(standings.lastRivals(me), (std::vector{ann, bob}));
}

} // namespace
