#include "bench.h"
#include "server_posts.h"

#include <chrono>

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

// How long the game's lock is held by my posts once I have that many duels of my own with one rival.
struct OwnCosts {
    double result;
    double recentOpponents;
    double periods;
    double lobby;
};

OwnCosts ownHistoryCosts(const QString& folder, int duels) {
    LocalServer server(folder);
    server.start();
    Poster me(server.url()), rival(server.url());
    me.logInAsGuest();
    rival.logInAsGuest();
    server.stop();
    seedOwnDuels(folder + "/data/leitmotif.sqlite", me.code(), rival.code(), duels);
    server.start();
    const auto lockTime = [&](const Json& batch) { return median([&] { return me.lockTime(batch); }); };
    return {lockTime({{"9", {{"code_adv", rival.code()}, {"chronologie", "encours"}}}}),
            lockTime({{"37", {{"code_joueur", me.code()}, {"num_page", 1}}}}),
            lockTime({{"21", {{"encours", "1"}, {"prec", "1"}}}}), lockTime({{"15", Json::object()}})};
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

    const OwnCosts shortHistory = ownHistoryCosts(bench.folder.filePath("own-few"), FewDuels);
    const OwnCosts longHistory = ownHistoryCosts(bench.folder.filePath("own-many"), ManyDuels);
    for (const auto& [measure, few, many] :
         {std::tuple{"his result against that rival", shortHistory.result, longHistory.result},
          std::tuple{"his recent opponents", shortHistory.recentOpponents, longHistory.recentOpponents},
          std::tuple{"his ranking periods", shortHistory.periods, longHistory.periods},
          std::tuple{"his lobby post", shortHistory.lobby, longHistory.lobby}})
        bench.report.add(QString("Server: the game's lock held by %1 with %L2 duels of his own, against %L3")
                             .arg(measure)
                             .arg(ManyDuels)
                             .arg(FewDuels),
                         many / few, MostGrowth, "times", mediansAgainst(many, few, 2));

    const LockTimes locked = conversationLockTimes(bench.folder.filePath("conversations"));
    bench.report.add(QString("Server: the game's lock held by a long conversation opened: %L1 messages against %L2")
                         .arg(ManyMessages)
                         .arg(FewMessages),
                     locked.many / locked.few, MostGrowth, "times", mediansAgainst(locked.many, locked.few, 2));
}
