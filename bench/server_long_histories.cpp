#include "bench.h"
#include "server_posts.h"

#include <chrono>
#include <functional>
#include <optional>

using namespace server_posts;

// What one player's long history costs the player who reads it: a rival who has dueled very many others, his own duels
// with one rival, and a conversation that has grown long.
namespace {

constexpr int FewDuels = 10;
constexpr int ManyDuels = 60'000;
constexpr int FewMessages = 40;
constexpr int ManyMessages = 1'500;
// Others whom the rival plays.
constexpr int Others = 100;

std::int64_t nowInMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Finished duels of the rival with others, over the last minute, which is in the current period but for a moment.
void seedRivalsDuels(const QString& databaseFile, const std::string& rival, int duels) {
    Store store(databaseFile);
    store.run("BEGIN");
    const std::string others = std::to_string(Others);
    store.run(("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + others +
               ") INSERT INTO players (code, house, gold, name) SELECT 'rival-' || i, 0, 300, 'Other' FROM n")
                  .c_str());
    const std::string rivalId = store.rows("SELECT id FROM players WHERE code = ?", {rival}).at(0).at(0);
    const std::string firstOther = store.rows("SELECT min(id) FROM players WHERE code LIKE 'rival-%'").at(0).at(0);
    const std::string first = store.rows("SELECT coalesce(max(id), 0) + 1 FROM matches").at(0).at(0);
    const std::string at = std::to_string(nowInMilliseconds());
    store.run(("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(duels - 1) +
               ") INSERT INTO matches (id, challenger, opponent, playlist, category, questions, stage, changed_at) "
               "SELECT " +
               first + " + i, " + rivalId + ", " + firstOther + " + i % " + others + ", 'classics', 0, '[]', 2, " + at +
               " - i FROM n")
                  .c_str());
    store.run(("INSERT INTO turns SELECT id, challenger, '[]', id % 6 * 1800, 0 FROM matches WHERE id >= " + first +
               " UNION ALL SELECT id, opponent, '[]', id % 4 * 1800, 0 FROM matches WHERE id >= " + first)
                  .c_str());
    store.run("COMMIT");
}

// The server's time for the result of my duel with the house player who welcomed me, once he has that many duels.
double resultCost(const QString& folder, int duels) {
    LocalServer server(folder);
    server.start();
    Poster me(server.url());
    me.logInAsGuest();
    const std::string house = me.ask("15")["tab_mon_tour"].at(0)["code_adv"];
    me.play(me.ask("17", {{"code_adv", house}}));
    server.stop();
    seedRivalsDuels(folder + "/data/leitmotif.sqlite", house, duels);
    server.start(); // on the same port, with the same sessions
    return median([&] { return me.time({{"9", {{"code_adv", house}, {"chronologie", "encours"}}}}); });
}

// Finished duels of mine with one rival, each of us challenging in turn, over the last minute.
void seedOwnDuels(const QString& databaseFile, const std::string& me, const std::string& rival, int duels) {
    Store store(databaseFile);
    store.run("BEGIN");
    const auto id = [&](const std::string& code) {
        return store.rows("SELECT id FROM players WHERE code = ?", {code}).at(0).at(0);
    };
    const std::string first = store.rows("SELECT coalesce(max(id), 0) + 1 FROM matches").at(0).at(0);
    store.insert(("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                  std::to_string(duels - 1) +
                  ") INSERT INTO matches (id, challenger, opponent, playlist, category, questions, stage, changed_at) "
                  "SELECT " +
                  first + " + i, iif(i % 2, ?1, ?2), iif(i % 2, ?2, ?1), 'classics', i % 2, '[]', 2, ?3 - i FROM n")
                     .c_str(),
                 {id(me), id(rival), std::to_string(nowInMilliseconds())});
    store.run(("INSERT INTO turns SELECT id, challenger, '[]', id % 6 * 1800, 0 FROM matches WHERE id >= " + first +
               " UNION ALL SELECT id, opponent, '[]', id % 4 * 1800, 0 FROM matches WHERE id >= " + first)
                  .c_str());
    store.run("COMMIT");
}

// Me, with that many duels of my own against one rival, on a server of our own.
struct OwnHistory {
    OwnHistory(const QString& folder, int duels) : server(folder) {
        server.start();
        me.emplace(server.url());
        rival.emplace(server.url());
        me->logInAsGuest();
        rival->logInAsGuest();
        server.stop();
        seedOwnDuels(folder + "/data/leitmotif.sqlite", me->code(), rival->code(), duels);
        server.start(); // on the same port, with the same sessions
    }

    LocalServer server;
    std::optional<Poster> me;
    std::optional<Poster> rival;
};

// How long the game's lock is held by my post with a short history and with a long one, each sampled in turn with the
// other, so that both meet the machine as it is.
std::pair<double, double> lockTimes(OwnHistory& few, OwnHistory& many,
                                    const std::function<Json(const OwnHistory&)>& batch) {
    Samples shortHistory, longHistory;
    for (int i = 0; i < SampleCount; ++i) {
        shortHistory.add(few.me->lockTime(batch(few)));
        longHistory.add(many.me->lockTime(batch(many)));
    }
    return {shortHistory.median(), longHistory.median()};
}

void measureOwnHistory(Bench& bench) {
    OwnHistory few(bench.folder.filePath("own-few"), FewDuels);
    OwnHistory many(bench.folder.filePath("own-many"), ManyDuels);
    const std::pair<const char*, std::function<Json(const OwnHistory&)>> requests[] = {
        {"his result against that rival",
         [](const OwnHistory& his) {
             return Json{{"9", {{"code_adv", his.rival->code()}, {"chronologie", "encours"}}}};
         }},
        {"his recent opponents",
         [](const OwnHistory& his) {
             return Json{{"37", {{"code_joueur", his.me->code()}, {"num_page", 1}}}};
         }},
        {"his ranking periods",
         [](const OwnHistory&) {
             return Json{{"21", {{"encours", "1"}, {"prec", "1"}}}};
         }},
        {"his lobby post",
         [](const OwnHistory&) {
             return Json{{"15", Json::object()}};
         }},
    };
    for (const auto& [measure, batch] : requests) {
        const auto [shortHistory, longHistory] = lockTimes(few, many, batch);
        bench.report.add(QString("Server: the game's lock held by %1 with %L2 duels of his own, against %L3")
                             .arg(measure)
                             .arg(ManyDuels)
                             .arg(FewDuels),
                         longHistory / shortHistory, MostGrowth, "times", mediansAgainst(longHistory, shortHistory, 2));
    }
}

// The longest message that the game sends, mostly of ASCII.
const std::string longMessage = [] {
    std::string text;
    while (text.size() < 140)
        text += "Un long message, déjà lu ";
    return text.substr(0, 140);
}();

void seedConversation(Store& store, const std::string& one, const std::string& other, int count) {
    const auto id = [&](const std::string& code) {
        return store.rows("SELECT id FROM players WHERE code = ?", {code}).at(0).at(0);
    };
    store.insert(("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) +
                  ") INSERT INTO messages (sender, recipient, text, at) SELECT iif(i % 2, ?1, ?2), iif(i % 2, ?2, ?1), "
                  "?3, ?4 - i FROM n")
                     .c_str(),
                 {id(one), id(other), longMessage, std::to_string(nowInMilliseconds())});
}

struct LockTimes {
    double few;
    double many;
};

// How long the game's lock is held while I open a conversation of a few messages, and one of many.
LockTimes conversationLockTimes(const QString& folder) {
    LocalServer server(folder);
    server.start();
    Poster me(server.url()), brief(server.url()), talkative(server.url());
    for (Poster* player : {&me, &brief, &talkative})
        player->logInAsGuest();
    server.stop();
    {
        Store store(folder + "/data/leitmotif.sqlite");
        seedConversation(store, me.code(), brief.code(), FewMessages);
        seedConversation(store, me.code(), talkative.code(), ManyMessages);
    }
    server.start();
    const auto lockTime = [&](const Poster& partner) {
        return median([&] { return me.lockTime({{"58", {{"code_adv", partner.code()}, {"maj", "0"}}}}); });
    };
    return {lockTime(brief), lockTime(talkative)};
}

} // namespace

void measureServerWithLongHistories(Bench& bench) {
    const double few = resultCost(bench.folder.filePath("rival-few"), FewDuels);
    const double many = resultCost(bench.folder.filePath("rival-many"), ManyDuels);
    bench.report.add(QString("Server: results against a rival with %L1 duels this period, against one with %L2")
                         .arg(ManyDuels)
                         .arg(FewDuels),
                     many / few, MostGrowth, "times", mediansAgainst(many, few));

    measureOwnHistory(bench);

    const LockTimes locked = conversationLockTimes(bench.folder.filePath("conversations"));
    bench.report.add(QString("Server: the game's lock held by a long conversation opened: %L1 messages against %L2")
                         .arg(ManyMessages)
                         .arg(FewMessages),
                     locked.many / locked.few, MostGrowth, "times", mediansAgainst(locked.many, locked.few, 2));
}
