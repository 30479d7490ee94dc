#include "bench.h"

#include <httplib.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include <chrono>
#include <map>
#include <random>
#include <thread>

// The server's cost when its players have played, not only logged in: each has challenged another once a day for a
// week, and so has his share of rankings, experience and tastes.
namespace {

constexpr int FewPlayers = 10;
constexpr int ManyPlayers = 10'000;
constexpr int SampleCount = 31;
constexpr int Senders = 8;
constexpr int DaysOfDuels = 7;
constexpr double MostGrowth = 2;
constexpr std::int64_t Day = 24 * 60 * 60 * 1000;

class Poster {
public:
    explicit Poster(const QString& url) : _client(url.toStdString()) {}

    Json post(const Json& batch) {
        const httplib::Params form{{"dde", batch.dump()}, {"idt", std::to_string(++_counter)}, {"token", _token}};
        const auto answer = _client.Post("/serveur/serveur.php", form);
        if (!answer || answer->status != 200)
            throw std::runtime_error("The local server did not answer a post");
        return Json::parse(answer->body);
    }

    Json ask(const std::string& code, const Json& parameters = Json::object()) {
        const Json envelope = post({{code, parameters}});
        if (!envelope.contains("rep" + code))
            throw std::runtime_error("The local server refused " + code + ": " + envelope.dump());
        return envelope["rep" + code];
    }

    double time(const Json& batch) {
        QElapsedTimer timer;
        timer.start();
        post(batch);
        return double(timer.nsecsElapsed()) / 1e6;
    }

    void logInAsGuest() { _token = ask("0", {{"invite", "1"}, {"langue_jeu", "en"}})["token"]; }

    void play(const Json& challenge) {
        Json answers = Json::object();
        for (std::size_t i = 0; i < challenge["tab_reponses"].size(); ++i)
            answers[std::to_string(i)] = {{"id_reponse", std::stoi(challenge["tab_reponses"][i].get<std::string>())},
                                          {"chrono", 2000},
                                          {"score", 0}};
        ask("11", {{"code_adv", challenge["code_adv"]}, {"tab_reponses", answers}});
    }

private:
    httplib::Client _client;
    std::string _token;
    int _counter = 0;
};

// Of SQLite, only what the seeding needs.
class Store {
public:
    explicit Store(const QString& file) {
        if (sqlite3_open(file.toUtf8().constData(), &_database) != SQLITE_OK)
            throw std::runtime_error("The bench cannot open the server's database");
    }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() { sqlite3_close(_database); }

    void run(const char* sql) {
        if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
    }

    // Each row as texts.
    std::vector<std::vector<std::string>> rows(const char* sql, const std::vector<std::string>& values = {}) {
        sqlite3_stmt* statement = prepare(sql, values);
        std::vector<std::vector<std::string>> found;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto& row = found.emplace_back();
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                row.emplace_back(text ? text : "");
            }
        }
        sqlite3_finalize(statement);
        return found;
    }

    void insert(const char* sql, const std::vector<std::string>& values) {
        sqlite3_finalize(step(prepare(sql, values)));
    }

private:
    sqlite3_stmt* prepare(const char* sql, const std::vector<std::string>& values) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
        for (int i = 0; i < int(values.size()); ++i)
            sqlite3_bind_text(statement, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
        return statement;
    }

    sqlite3_stmt* step(sqlite3_stmt* statement) {
        if (sqlite3_step(statement) != SQLITE_DONE)
            throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
        return statement;
    }

    sqlite3* _database = nullptr;
};

// Duels finished over the last week, as the server keeps them: two turns each, experience and the tastes that follow.
void seedDuels(const QString& databaseFile, std::mt19937& random) {
    Store store(databaseFile);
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
            const std::string& opponent =
                players[(i + 1 + anyPlayer(random) % (players.size() - 1)) % players.size()][0];
            const auto& playlist = dealt[anyPlaylist(random)];
            const std::string at = std::to_string(now - day * Day - withinADay(random));
            store.insert("INSERT INTO matches (challenger, opponent, playlist, category, questions, stage, changed_at) "
                         "VALUES (?, ?, ?, ?, ?, 2, ?)",
                         {challenger, opponent, playlist[0], playlist[1], playlist[2], at});
            const std::string match = store.rows("SELECT last_insert_rowid()")[0][0];
            for (const std::string& player : {challenger, opponent}) {
                const int right = rightAnswers(random);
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
            if (xp > 0)
                profile += (profile.empty() ? "" : ",") + playlist + ':' + std::to_string(xp) + ":0";
        }
        store.insert("UPDATE players SET tastes = ? WHERE id = ?", {profile, player});
    }
    store.run("COMMIT");
}

struct Costs {
    double lobby;
    double affinity;
    double ranking;
    double houseTurn;
};

double median(const std::function<double()>& sample) {
    Samples samples;
    for (int i = 0; i < SampleCount; ++i)
        samples.add(sample());
    return samples.median();
}

Costs measureCosts(const QString& folder, int players) {
    LocalServer server(folder);
    server.start();
    {
        std::vector<std::jthread> senders;
        for (int sender = 0; sender < Senders; ++sender)
            senders.emplace_back([&server, players, sender] {
                for (int guest = sender; guest < players - 1; guest += Senders)
                    Poster(server.url()).logInAsGuest();
            });
    }
    Poster me(server.url());
    me.logInAsGuest();
    server.stop();
    std::mt19937 random(players);
    seedDuels(folder + "/data/leitmotif.sqlite", random);
    server.start(); // on the same port, with the same sessions

    const std::string house = me.ask("15")["tab_mon_tour"].at(0)["code_adv"];
    me.play(me.ask("17", {{"code_adv", house}}));

    Costs costs{};
    costs.lobby = median([&] { return me.time({{"15", Json::object()}}); });
    costs.affinity = median([&] { return me.time({{"36", Json::object()}}); });
    costs.ranking = median([&] { return me.time({{"46", {{"type_clsst", "global_film"}, {"moi", "1"}}}}); });
    costs.houseTurn = median([&] {
        me.play(me.ask("8", {{"id_playlist", "classics"}, {"code_adv", house}}));
        const double cost = me.time({{"15", Json::object()}});
        me.play(me.ask("17", {{"code_adv", house}}));
        return cost;
    });
    return costs;
}

} // namespace

void measureServerWithHistory(Bench& bench) {
    const Costs few = measureCosts(bench.folder.filePath("few-played"), FewPlayers);
    const Costs many = measureCosts(bench.folder.filePath("many-played"), ManyPlayers);
    const auto add = [&](const QString& measure, double Costs::*cost) {
        bench.report.add(QString("Server: %1 at %L2 players with a week of duels each against %3")
                             .arg(measure)
                             .arg(ManyPlayers)
                             .arg(FewPlayers),
                         many.*cost / few.*cost, MostGrowth, "times",
                         QString("%1 against %2 ms, medians of %3")
                             .arg(many.*cost, 0, 'f', 1)
                             .arg(few.*cost, 0, 'f', 1)
                             .arg(SampleCount));
    };
    add("lobby post", &Costs::lobby);
    add("affinity list", &Costs::affinity);
    add("ranking", &Costs::ranking);
    add("house turn", &Costs::houseTurn);
}
