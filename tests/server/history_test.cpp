#include "server/game/matches.h"
#include "server/game/messenger.h"
#include "server/game/standings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace {

using namespace server;

constexpr PlayerId me = 1, ann = 2, bob = 3, cid = 4;
// Others are numbered from here up.
constexpr PlayerId firstOther = 100;

// In a folder of the process's own, which goes with it: runs of the same test at once never share a file.
std::filesystem::path freshFile() {
    static const struct Folder {
        Folder() {
            std::string pattern = std::filesystem::temp_directory_path() / "leitmotif-history-XXXXXX";
            if (!mkdtemp(pattern.data()))
                throw std::runtime_error("cannot make a temporary folder");
            path = pattern;
        }
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path;
    } folder;
    return folder.path / (std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
}

std::int64_t stepsOf(const Database& database, const std::function<void()>& query) {
    const std::int64_t before = database.steps();
    query();
    return database.steps() - before;
}

// What the server keeps of the history, as it stands once it has started on the database.
struct Opened {
    Opened(const std::filesystem::path& file, const Calendar& calendar, const Catalogue& catalogue)
        : database(file), standings(database, calendar), shares(database, catalogue),
          matches(database, catalogue, players, standings, shares, random) {}

    Database database;
    Players players{database};
    Standings standings;
    TasteShares shares;
    std::mt19937 random;
    Matches matches;
};

// One player's few duels on a server whose other players have played many, in the current and the previous period.
class History : public testing::Test {
protected:
    History() {
        reopen();
        database().run("INSERT INTO players (id, code, house, gold) VALUES (?1, 'me', 0, 0), (?2, 'ann', 0, 0), "
                       "(?3, 'bob', 0, 0), (?4, 'cid', 0, 0)",
                       {me, ann, bob, cid});
        duel(1, ann, 9000, 3600, now() - 7 * day); // the previous period
        duel(2, ann, 1800, 5400, now() - 3000);
        duel(3, bob, 7200, 1800, now() - 2000);
        duel(4, ann, 9000, 0, now() - 1000);
        // Played, but not finished: it counts nowhere.
        database().run("INSERT INTO matches VALUES (5, ?, ?, 'p', 0, '[]', 1, ?, 0)", {me, cid, now()});
        database().run("INSERT INTO turns VALUES (5, ?, '[]', 9000, 0)", {me});
        addOthersDuels(100);
    }

    // The server starts again. What it has written since the last start stays.
    void reopen() {
        opened.reset();
        opened = std::make_unique<Opened>(file, calendar, catalogue);
    }

    Database& database() { return opened->database; }
    Standings& standings() { return opened->standings; }
    Matches& matches() { return opened->matches; }

    void duel(std::int64_t match, PlayerId rival, std::int64_t mine, std::int64_t theirs, Time at) {
        database().run("INSERT INTO matches VALUES (?, ?, ?, 'p', 0, '[]', 2, ?, 0)", {match, me, rival, at});
        database().run("INSERT INTO turns VALUES (?, ?, '[]', ?, 0), (?, ?, '[]', ?, 0)",
                       {match, me, mine, match, rival, theirs});
    }

    // Finished duels between other players, half of them in the previous period.
    void addOthersDuels(std::int64_t count) {
        addDuels(count, "?6 + i % 500", "?6 + (i * 7 + 1) % 500", "?4 - (i % 2) * 7 * ?5 - i", firstOther);
    }

    // Finished duels of that player with others, in the current period.
    void addDuelsOf(PlayerId player, std::int64_t count) {
        addDuels(count, "iif(i % 2, ?6, ?3 + i % 500)", "iif(i % 2, ?3 + i % 500, ?6)", "?4 - i", player);
    }

    // Finished duels of mine with that rival, each of us challenging in turn, half of them in the previous period.
    void addMyDuelsWith(PlayerId rival, std::int64_t count) {
        addDuels(count, "iif(i % 2, ?6, " + std::to_string(me) + ")", "iif(i % 2, " + std::to_string(me) + ", ?6)",
                 "?4 - (i % 2) * 7 * ?5 - i", rival);
    }

    // Written straight into the database, then read by the server as it starts again, like the duels of an earlier
    // version, which kept no latest match of a pair: the first start since works them out. ?3 is the first of the
    // others, ?6 the player.
    void addDuels(std::int64_t count, const std::string& challenger, const std::string& opponent, const std::string& at,
                  PlayerId player) {
        const std::int64_t first = 1000 + _addedDuels;
        database().run("WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1 + ?2 - 1) "
                       "INSERT INTO matches SELECT i, " +
                           challenger + ", " + opponent + ", 'p', i % 2, '[]', 2, " + at + ", 0 FROM n",
                       {first, count, firstOther, now(), day, player});
        database().run("INSERT INTO turns SELECT id, challenger, '[]', id % 6 * 1800, 0 FROM matches WHERE id >= ?1 "
                       "UNION ALL SELECT id, opponent, '[]', id % 4 * 1800, 0 FROM matches WHERE id >= ?1",
                       {first});
        database().run("DELETE FROM last_played");
        _addedDuels += count;
        reopen();
    }

    std::int64_t cost(const std::function<void()>& query) { return stepsOf(database(), query); }

    // What each of the player's history reads costs.
    std::vector<std::int64_t> costs() {
        return {cost([&] { standings().lastRivals(me); }), cost([&] { standings().rivalries(me, calendar.current()); }),
                cost([&] { standings().rivalries(me, calendar.previous()); }),
                cost([&] { standings().winsAgainst(me, ann, calendar.current()); })};
    }

    // Two players' wins against each other in a period, counted from their duels.
    std::int64_t countedWins(PlayerId player, PlayerId rival, Period period) {
        return database().integer("SELECT count(*) FROM outcomes WHERE player = ? AND rival = ? AND at >= ? AND "
                                  "at < ? AND score > rival_score",
                                  {player, rival, period.start, period.end});
    }

    const std::filesystem::path file = freshFile();
    const Catalogue catalogue{LEITMOTIF_CATALOGUE};
    Clock clock;
    Calendar calendar{std::nullopt, clock};
    std::unique_ptr<Opened> opened;

private:
    std::int64_t _addedDuels = 0;
};

TEST_F(History, APlayersHistoryIsHisFinishedDuelsTheLatestRivalFirst) {
    EXPECT_EQ(standings().lastRivals(me), (std::vector{ann, bob}));
    const auto current = standings().rivalries(me, calendar.current());
    ASSERT_EQ(current.size(), 2U);
    EXPECT_EQ(std::vector({current[0].rival, current[0].duels, current[0].wins, current[0].losses, current[0].points}),
              (std::vector<std::int64_t>{ann, 2, 1, 1, 10800}));
    EXPECT_EQ(std::vector({current[1].rival, current[1].duels, current[1].wins, current[1].losses, current[1].points}),
              (std::vector<std::int64_t>{bob, 1, 1, 0, 7200}));
    const auto previous = standings().rivalries(me, calendar.previous());
    ASSERT_EQ(previous.size(), 1U);
    EXPECT_EQ(previous[0].points, 9000);
    EXPECT_EQ(standings().winsAgainst(ann, me, calendar.current()), 1);
}

// What a player did against each rival is kept as his duels end, in the work that ends them: what is kept then is
// what a start sums up, and a duel whose work is undone leaves nothing behind.
TEST_F(History, WhatIsKeptAsDuelsEndIsWhatAStartSumsUp) {
    const Playlist& playlist = catalogue.playlists().front();
    // The challenger answers every question right, the opponent lets the time run out.
    const auto playDuel = [&](PlayerId challenger, PlayerId opponent) {
        const Match match = matches().start(challenger, opponent, playlist);
        std::vector<Answer> right;
        for (const Question& question : match.questions)
            right.push_back({question.right, 2000, 1000});
        matches().play(match, right);
        matches().play(matches().openBetween(challenger, opponent).value(),
                       std::vector<Answer>(match.questions.size()));
        return match.id;
    };
    const auto lastPlayed = [&](PlayerId player, PlayerId rival) {
        const auto match = matches().lastPlayed(player, rival);
        return match ? match->id : 0;
    };
    const auto kept = [&] {
        std::vector<std::int64_t> found = standings().lastRivals(me);
        for (const Period period : {calendar.current(), calendar.previous()})
            for (const Rivalry& rivalry : standings().rivalries(me, period))
                found.insert(found.end(), {rivalry.rival, rivalry.duels, rivalry.wins, rivalry.losses, rivalry.points});
        for (const PlayerId rival : {ann, bob, cid})
            found.insert(found.end(), {standings().winsAgainst(me, rival, calendar.current()),
                                       standings().winsAgainst(rival, me, calendar.current()), lastPlayed(me, rival),
                                       lastPlayed(rival, me)});
        return found;
    };

    const std::int64_t first = playDuel(me, bob);
    playDuel(ann, me);
    const std::int64_t last = playDuel(me, ann);
    const auto before = kept();
    EXPECT_THROW(database().atomically([&]() -> int {
        playDuel(bob, me);
        playDuel(ann, me);
        throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    EXPECT_EQ(kept(), before) << "an undone duel leaves nothing";
    reopen();
    EXPECT_EQ(kept(), before) << "what a start sums up";

    EXPECT_EQ(std::vector({lastPlayed(me, bob), lastPlayed(me, ann), lastPlayed(ann, me)}),
              (std::vector{first, last, last}));
    for (const auto& [one, other] : {std::pair(me, ann), std::pair(ann, me), std::pair(me, bob), std::pair(bob, me)})
        EXPECT_EQ(standings().winsAgainst(one, other, calendar.current()), countedWins(one, other, calendar.current()));
    EXPECT_EQ(standings().winsAgainst(me, ann, calendar.current()), 2);
    EXPECT_EQ(standings().rivalries(me, calendar.current()).size(), 2U);
}

// The server's history grows with its players, and what one player reads of it must not.
TEST_F(History, ReadingAPlayersHistoryCostsTheSameHoweverMuchOthersHavePlayed) {
    const auto few = costs();
    addOthersDuels(5000);
    EXPECT_EQ(costs(), few);
    EXPECT_EQ(standings().lastRivals(me), (std::vector{ann, bob}));
}

// A rival's history grows with everybody whom he plays, a house player's most of all; what a result shows of the pair
// must not.
TEST_F(History, WhatTwoPlayersWonAgainstEachOtherCostsTheSameHoweverMuchEitherPlaysOthers) {
    const auto wins = [&](Period period) {
        return std::vector{standings().winsAgainst(me, ann, period), standings().winsAgainst(ann, me, period)};
    };
    const auto costs = [&] {
        return std::vector{cost([&] { wins(calendar.current()); }), cost([&] { wins(calendar.previous()); })};
    };
    const auto few = costs();
    addDuelsOf(ann, 5000);
    addDuelsOf(me, 50);
    EXPECT_EQ(costs(), few);
    EXPECT_EQ(wins(calendar.current()), (std::vector<std::int64_t>{1, 1}));
    EXPECT_EQ(wins(calendar.previous()), (std::vector<std::int64_t>{1, 0}));
}

// What the game shows of another player, in a result, a list of opponents or an affinity, is read from his matches
// with the caller, or from his own rows, never from all that he has played.
TEST_F(History, ReadingWhatIPlayedWithAnotherCostsTheSameHoweverMuchHePlaysOthers) {
    const auto costs = [&] {
        return std::vector{cost([&] { matches().lastPlayed(me, ann); }),
                           cost([&] { matches().lastFinished(me, ann); }),
                           cost([&] { matches().openBetween(me, cid); }),
                           cost([&] { matches().openBetween(me, ann); }),
                           cost([&] { matches().turn(matches().lastPlayed(me, ann).value(), ann); }),
                           cost([&] { matches().experience(ann, "p"); })};
    };
    const auto few = costs();
    addDuelsOf(ann, 5000);
    addDuelsOf(cid, 5000);
    EXPECT_EQ(costs(), few);
    EXPECT_EQ(matches().lastPlayed(me, ann).value().id, 4);
    EXPECT_EQ(matches().openBetween(me, cid).value().id, 5);
    EXPECT_FALSE(matches().openBetween(me, ann));
}

// A player who has dueled one rival very many times reads his results, opponents, periods and lobby for what a player
// of a few duels pays: each request's reads of his history, by the requests that make them.
TEST_F(History, ALongHistoryOfOnesOwnCostsWhatAShortOneDoes) {
    const auto result = [&](PlayerId rival) {
        const Match match = matches().lastPlayed(me, rival).value();
        matches().turn(match, me);
        matches().turn(match, rival);
        const Period period = calendar.periodAt(match.changedAt);
        standings().winsAgainst(me, rival, period);
        standings().winsAgainst(rival, me, period);
    };
    const std::pair<const char*, std::function<void()>> requests[] = {
        {"9, against that rival", [&] { result(ann); }},
        {"9, against another", [&] { result(bob); }},
        {"9 prec", [&] { matches().lastPlayed(me, ann); }},
        {"39",
         [&] {
             for (const PlayerId rival : {ann, bob})
                 matches().turn(matches().lastFinished(me, rival).value(), rival);
         }},
        {"24, 37", [&] { standings().lastRivals(me); }},
        {"46 adv",
         [&] {
             std::vector<PlayerId> players = standings().lastRivals(me);
             players.push_back(me);
             standings().among(Category::Film, calendar.current(), players);
         }},
        {"21",
         [&] {
             standings().rivalries(me, calendar.current());
             standings().rivalries(me, calendar.previous());
         }},
        {"15, 16, 36", [&] { matches().openFor(me); }},
        {"8, 11, 17",
         [&] {
             matches().openBetween(me, ann);
             matches().openBetween(me, cid);
         }},
        {"68", [&] { matches().playedBy(me, 10); }},
    };
    std::vector<std::int64_t> few;
    for (const auto& [request, reads] : requests)
        few.push_back(cost(reads));
    addMyDuelsWith(ann, 5000);
    for (std::size_t i = 0; const auto& [request, reads] : requests)
        EXPECT_LE(cost(reads), 2 * few[i++]) << request;

    constexpr std::int64_t latest = 1000 + 100 + 5000 - 1;
    EXPECT_EQ(matches().lastPlayed(me, ann).value().id, latest);
    EXPECT_EQ(matches().lastFinished(me, ann).value().id, latest);
    EXPECT_EQ(matches().lastPlayed(me, bob).value().id, 3);
    EXPECT_EQ(matches().openFor(me).front().id, 5);
    EXPECT_EQ(matches().playedBy(me, 2).back().id, latest - 1);
    EXPECT_EQ(standings().rivalries(me, calendar.current()).at(0).duels, 2 + 2500);
    EXPECT_EQ(standings().rivalries(me, calendar.previous()).at(0).duels, 1 + 2500);
    for (const Period period : {calendar.current(), calendar.previous()})
        for (const auto& [one, other] : {std::pair(me, ann), std::pair(ann, me)})
            EXPECT_EQ(standings().winsAgainst(one, other, period), countedWins(one, other, period));
}

// A week of the game's calendar, from Monday, and its days' hours.
constexpr Time monday = (4 + 7 * 2900) * day, tuesday = monday + day, wednesday = tuesday + day,
               thursday = wednesday + day;
constexpr Time hour = day / 24;

// The ranks as they stood at the start of the day, on a server that starts, stops and undoes.
class Mornings : public testing::Test {
protected:
    Mornings() { clock.set(tuesday + 12 * hour); }

    // A finished duel of films: in the database, and counted when the server is running.
    void duel(PlayerId one, std::int64_t oneScore, PlayerId other, std::int64_t otherScore, Time at) {
        const std::int64_t match =
            database->integer("INSERT INTO matches (challenger, opponent, playlist, category, questions, stage, "
                              "changed_at) VALUES (?, ?, 'p', 0, '[]', 2, ?) RETURNING id",
                              {one, other, at});
        database->run("INSERT INTO turns VALUES (?, ?, '[]', ?, 0), (?, ?, '[]', ?, 0)",
                      {match, one, oneScore, match, other, otherScore});
        if (standings) {
            standings->add(Category::Film, at, one, oneScore);
            standings->add(Category::Film, at, other, otherScore);
        }
    }

    // Duels between other players, on the Monday.
    void addOthersDuels(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            duel(firstOther + i % 500, i % 6 * 1800, firstOther + (i * 7 + 1) % 500, i % 4 * 1800,
                 monday + 12 * hour + i);
    }

    // Everything kept beside the database is made again from it.
    void restart() {
        standings.reset();
        database = std::make_unique<Database>(file);
        standings.emplace(*database, calendar);
    }

    std::map<PlayerId, std::int64_t> morning() {
        return standings->ranksThisMorning(Category::Film, {me, ann, bob, cid});
    }

    const std::filesystem::path file = freshFile();
    std::unique_ptr<Database> database = std::make_unique<Database>(file);
    Clock clock;
    Calendar calendar{std::nullopt, clock};
    std::optional<Standings> standings;
};

TEST_F(Mornings, TheMorningHoldsTheDuelsBeforeMidnightAndNoneAfterItThroughARestartAndAnUndo) {
    using Ranks = std::map<PlayerId, std::int64_t>;
    duel(bob, 9000, cid, 0, monday + 12 * hour);
    duel(me, 5400, ann, 1800, tuesday + 10 * hour);
    restart(); // on a day that has had a duel
    EXPECT_EQ(morning(), (Ranks{{bob, 1}, {cid, 2}}));

    clock.set(wednesday - 1);
    duel(ann, 9000, cid, 9000, wednesday - 1);
    EXPECT_EQ(morning(), (Ranks{{bob, 1}, {cid, 2}})) << "still Tuesday";
    clock.set(wednesday);
    duel(me, 9000, bob, 0, wednesday);
    const Ranks wednesdayMorning{{ann, 1}, {bob, 2}, {cid, 3}, {me, 4}};
    EXPECT_EQ(morning(), wednesdayMorning);
    EXPECT_EQ(standings->rankOf(Category::Film, calendar.current(), me), 1);
    clock.set(wednesday + hour);
    restart();
    EXPECT_EQ(morning(), wednesdayMorning);

    // Work that began before midnight and is undone after it leaves Thursday's morning as the totals are back.
    clock.set(thursday - 1);
    EXPECT_THROW(database->atomically([&]() -> int {
        duel(cid, 9000, ann, 0, thursday - 1);
        clock.set(thursday + 1);
        duel(me, 0, bob, 9000, thursday + 1);
        throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    EXPECT_EQ(morning(), (Ranks{{me, 1}, {ann, 2}, {bob, 3}, {cid, 4}}));
    EXPECT_EQ(standings->rankOf(Category::Film, calendar.current(), cid), 4);

    // The day's first duel after an undone one of the same day still finds the morning as it was.
    clock.set(thursday + 2 * hour);
    duel(bob, 9000, cid, 9000, thursday + 2 * hour);
    EXPECT_THROW(database->atomically([&]() -> int {
        duel(ann, 9000, me, 0, thursday + 3 * hour);
        throw std::runtime_error("undone");
    }),
                 std::runtime_error);
    duel(ann, 1800, me, 0, thursday + 4 * hour);
    EXPECT_EQ(morning(), (Ranks{{me, 1}, {ann, 2}, {bob, 3}, {cid, 4}}));

    // A new period starts with nobody ranked, whatever its first day brings.
    clock.set(monday + 7 * day + hour);
    duel(me, 9000, ann, 0, monday + 7 * day + hour);
    EXPECT_EQ(morning(), Ranks{});
}

// Telling a rank of this morning, keeping the morning when a day turns and checking it after an undo cost what the
// ranking's size does, and nothing that grows with the duels it sums up.
TEST_F(Mornings, TheMorningCostsTheSameHoweverManyDuelsFinished) {
    const auto costs = [&] {
        restart(); // the last duel was on Monday
        std::vector<std::int64_t> found{stepsOf(*database, [&] { morning(); }), stepsOf(*database, [&] { morning(); })};
        clock.set(wednesday);
        found.push_back(stepsOf(*database, [&] { standings->add(Category::Film, wednesday, me, 1800); }));
        found.push_back(stepsOf(*database, [&] { morning(); }));
        found.push_back(stepsOf(*database, [&] {
            EXPECT_THROW(database->atomically([]() -> int { throw std::runtime_error("undone"); }), std::runtime_error);
        }));
        clock.set(tuesday + 12 * hour);
        return found;
    };
    duel(me, 9000, ann, 0, monday + hour);
    addOthersDuels(500); // each of them has played
    const auto few = costs();
    EXPECT_EQ(few[1], 0) << "the morning is kept";
    addOthersDuels(5000);
    EXPECT_EQ(costs(), few);
    EXPECT_EQ(morning().size(), 2U) << "of me, ann, bob and cid";
}

// A house player answers with the phrase after the last one he said, so he reads his last message only.
TEST(Conversations, TheLastMessagesOfAConversationCostTheSameHoweverLongItHasGrown) {
    Database database{freshFile()};
    Messenger messenger{database};
    const auto player = [](PlayerId id) {
        Player made;
        made.id = id;
        return made;
    };
    const Player house = player(1), partner = player(2), other = player(3);
    const auto say = [&](const Player& from, const Player& to, std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            messenger.send(from, to, std::to_string(from.id) + " to " + std::to_string(to.id));
    };
    const auto costs = [&] {
        return std::vector{stepsOf(database, [&] { messenger.markRead(house.id, partner.id); }),
                           stepsOf(database, [&] { messenger.lastFrom(house.id, partner.id); }),
                           stepsOf(database, [&] { messenger.read(partner.id, house.id, 5); }),
                           stepsOf(database, [&] { messenger.latestIn(partner.id, house.id); }),
                           stepsOf(database, [&] { messenger.unread(house.id, partner.id, 5); })};
    };
    // The partner forgets his copy and writes again.
    const auto writeAnew = [&] {
        messenger.forget(partner.id, house.id);
        say(house, partner, 1);
        say(partner, house, 3);
    };
    say(other, house, 3);
    writeAnew();
    const auto few = costs();
    for (int i = 0; i < 2500; ++i) {
        say(house, partner, 1);
        say(partner, house, 1);
        messenger.markRead(house.id, partner.id);
        messenger.markRead(partner.id, house.id);
    }
    say(other, house, 2500);
    writeAnew();
    EXPECT_EQ(costs(), few);

    messenger.send(house, partner, "last");
    for (const char* text : {"a", "b", "c"})
        messenger.send(partner, house, text);
    const auto texts = [&](PlayerId reader, PlayerId partner, std::int64_t latest) {
        std::vector<std::string> found;
        std::ranges::transform(messenger.read(reader, partner, latest), std::back_inserter(found), &Message::text);
        return found;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(messenger.lastFrom(house.id, partner.id).value().text, "last") << "whatever the partner wrote since";
    EXPECT_EQ(messenger.unreadFrom(house.id, partner.id), 3);
    EXPECT_EQ(messenger.unreadFrom(house.id, other.id), 2503);
    std::vector<std::string> unread;
    std::ranges::transform(messenger.unread(house.id, partner.id, 2), std::back_inserter(unread), &Message::text);
    EXPECT_EQ(unread, (Texts{"b", "c"})) << "the latest of what he has not read";
    const std::int64_t end = messenger.latestIn(house.id, partner.id);
    messenger.send(partner, house, "later");
    EXPECT_EQ(messenger.copy(house.id, partner.id, 2, end).back().text, "c") << "up to the end that was read";
    EXPECT_EQ(messenger.unreadFrom(house.id, partner.id), 4) << "a copy reads nothing";
    EXPECT_EQ(texts(house.id, partner.id, 4), (Texts{"a", "b", "c", "later"}));
    EXPECT_EQ(messenger.unreadFrom(house.id, partner.id), 0);
    EXPECT_EQ(texts(partner.id, house.id, -1),
              (Texts{"1 to 2", "2 to 1", "2 to 1", "2 to 1", "last", "a", "b", "c", "later"}))
        << "the partner's copy since he forgot the rest";
    messenger.forget(house.id, partner.id);
    EXPECT_FALSE(messenger.lastFrom(house.id, partner.id));
    EXPECT_EQ(messenger.unreadTotal(house.id), 2503);
}

} // namespace
