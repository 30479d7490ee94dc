/*
 * Times a handful of posts to a local server whose database holds a week of finished duels, at
 * FewPlayers and then at ManyPlayers, and reports the growth of each cost. Guests log in over
 * HTTP, the server stops, the duels are written straight into its SQLite file, and it starts again
 * for the timing. The player who posts keeps his token through that restart, so he does not log in
 * again before the samples.
 */
#include "bench.h"
#include "server_posts.h"

#include <httplib.h>

#include <QElapsedTimer>

#include <chrono>
#include <map>
#include <random>
#include <thread>

using namespace server_posts;

// The server's cost when its players have played, not only logged in: each has challenged another once a day for a
// week, and so has his share of rankings, experience and tastes.
namespace {

constexpr int DaysOfDuels = 7;
constexpr std::int64_t Day = 24 * 60 * 60 * 1000;

// Duels finished over the last week, as the server keeps them: two turns each, experience and the tastes that follow.
void seedDuels(const QString& databaseFile, std::mt19937& random) {
    // Needs at least two players outside the house and one match already dealt: the draws below
    // divide by players.size() - 1 and end at dealt.size() - 1.
    Store store(databaseFile);
    // One transaction spares a commit for each row: 10,000 players make 70,000 matches and 140,000
    // turns.
    store.run("BEGIN");
    const auto players = store.rows("SELECT id FROM players WHERE house = 0");
    // The playlists and questions that the server has dealt so far stand for its catalogue.
    const auto dealt = store.rows("SELECT DISTINCT playlist, category, questions FROM matches GROUP BY playlist");
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::map<std::string, std::map<std::string, int>> experience; // player, playlist
    std::uniform_int_distribution<std::size_t> anyPlayer(0, players.size() - 1), anyPlaylist(0, dealt.size() - 1);
    std::uniform_int_distribution<int> rightAnswers(0, 5);
    std::uniform_int_distribution<std::int64_t> withinADay(0, Day - 1);
    for (std::size_t i = 0; i < players.size(); ++i) {
        for (int day = 0; day < DaysOfDuels; ++day) {
            const std::string& challenger = players[i][0];
            // The step from i runs from 1 to size - 1, so nobody meets himself: with 10 players
            // and i = 9, a draw of 8 gives (9 + 1 + 8) % 10, player 8, and a draw of 9 gives (9 +
            // 1 + 0) % 10, player 0.
            const std::string& opponent =
                players[(i + 1 + anyPlayer(random) % (players.size() - 1)) % players.size()][0];
            const auto& playlist = dealt[anyPlaylist(random)];
            const std::string at = std::to_string(now - day * Day - withinADay(random));
            store.insert("INSERT INTO matches (challenger, opponent, playlist, category, questions, stage, changed_at) "
                         "VALUES (?, ?, ?, ?, ?, 2, ?)",
                         {challenger, opponent, playlist[0], playlist[1], playlist[2], at});
            // Asked before the turns go in, since their inserts on this connection can change it.
            const std::string match = store.rows("SELECT last_insert_rowid()")[0][0];
            for (const std::string& player : {challenger, opponent}) {
                const int right = rightAnswers(random);
                // The turn keeps the running total, not the gain: from 4, five right answers add 3
                // and 7 is stored. Two or fewer add nothing, yet still make an entry for the
                // playlist.
                const int xp = experience[player][playlist[0]] += std::max(0, right - 2);
                store.insert("INSERT INTO turns VALUES (?, ?, '[]', ?, ?)",
                             {match, player, std::to_string(right * 1800), std::to_string(xp)});
            }
        }
    }
    for (const auto& [player, playlists] : experience) {
        std::string profile;
        for (const auto& [playlist, xp] : playlists) {
            store.insert("INSERT OR REPLACE INTO experience VALUES (?, ?, ?)", {player, playlist, std::to_string(xp)});
            // Playlists without experience stay out of the tastes: totals of 7, 0 and 3 in a, b
            // and c give "a:7:0,c:3:0".
            if (xp > 0)
                profile += (profile.empty() ? "" : ",") + playlist + ':' + std::to_string(xp) + ":0";
        }
        store.insert("UPDATE players SET tastes = ? WHERE id = ?", {profile, player});
    }
    store.run("COMMIT");
}

// Medians in milliseconds, taken from one server at one number of players.
struct Costs {
    double lobby;
    double affinity;
    double ranking;
    double rankingAmongOpponents;
    double recentOpponents;
    double opponents;
    double periods;
    double houseTurn;
};

Costs measureCosts(const QString& folder, int players) {
    LocalServer server(folder);
    server.start();
    addIdleGuests(server.url(), players - 1);
    Poster me(server.url());
    me.logInAsGuest();
    server.stop();
    // A fixed seed for each size repeats the same draws from run to run.
    std::mt19937 random(players);
    seedDuels(folder + "/data/leitmotif.sqlite", random);
    server.start(); // on the same port, with the same sessions

    const std::string house = me.ask("15")["tab_mon_tour"].at(0)["code_adv"];
    // Each round of houseTurnCost ends with this same exchange, so its first sample starts like
    // the later ones.
    me.play(me.ask("17", {{"code_adv", house}}));

    Costs costs{};
    costs.lobby = median([&] { return me.time({{"15", Json::object()}}); });
    costs.affinity = median([&] { return me.time({{"36", Json::object()}}); });
    costs.ranking = median([&] { return me.time({{"46", {{"type_clsst", "global_film"}, {"moi", "1"}}}}); });
    costs.rankingAmongOpponents = median([&] {
        return me.time({{"46", {{"type_clsst", "global_film"}, {"moi", "1"}, {"adv", "1"}}}});
    });
    costs.recentOpponents = median([&] { return me.time({{"37", {{"code_joueur", me.code()}, {"num_page", 1}}}}); });
    costs.opponents = median([&] { return me.time({{"24", {{"code_joueur", me.code()}}}}); });
    costs.periods = median([&] { return me.time({{"21", {{"encours", "1"}, {"prec", "1"}}}}); });
    // Last, since each of its samples plays two more challenges and so lengthens my history.
    costs.houseTurn = houseTurnCost(me, house);
    return costs;
}

} // namespace

void measureServerWithHistory(Bench& bench) {
    const Costs few = measureCosts(bench.folder.filePath("few-played"), FewPlayers);
    const Costs many = measureCosts(bench.folder.filePath("many-played"), ManyPlayers);
    const QString played = " with a week of duels each";
    reportGrowth(bench, played, {"lobby post", few.lobby, many.lobby});
    reportGrowth(bench, played, {"affinity list", few.affinity, many.affinity});
    reportGrowth(bench, played, {"ranking", few.ranking, many.ranking});
    reportGrowth(bench, played, {"ranking among my opponents", few.rankingAmongOpponents, many.rankingAmongOpponents});
    reportGrowth(bench, played, {"recent opponents", few.recentOpponents, many.recentOpponents});
    reportGrowth(bench, played, {"a player's opponents", few.opponents, many.opponents});
    reportGrowth(bench, played, {"ranking periods", few.periods, many.periods});
    reportGrowth(bench, played, {"house turn", few.houseTurn, many.houseTurn});
}
