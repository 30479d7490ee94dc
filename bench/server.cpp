#include "bench.h"

#include <httplib.h>

#include <QElapsedTimer>

#include <thread>

namespace {

constexpr int FewPlayers = 10;
constexpr int ManyPlayers = 10'000;
constexpr int SampleCount = 31;
constexpr int Senders = 8;
constexpr double MostGrowth = 2;

// One player, posting as the game does.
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

    // The payload of a sub-request that must succeed.
    Json ask(const std::string& code, const Json& parameters = Json::object()) {
        const Json envelope = post({{code, parameters}});
        if (!envelope.contains("rep" + code))
            throw std::runtime_error("The local server refused " + code + ": " + envelope.dump());
        return envelope["rep" + code];
    }

    // Milliseconds.
    double time(const Json& batch) {
        QElapsedTimer timer;
        timer.start();
        post(batch);
        return double(timer.nsecsElapsed()) / 1e6;
    }

    void logInAsGuest() { _token = ask("0", {{"invite", "1"}, {"langue_jeu", "en"}})["token"]; }

    // Right, in two seconds an answer.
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

// Guests who logged in once and never came back, as most players of a public server.
void addIdleGuests(const QString& url, int count) {
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < Senders; ++sender)
        senders.emplace_back([&url, count, sender] {
            for (int guest = sender; guest < count; guest += Senders)
                Poster(url).logInAsGuest();
        });
}

struct Costs {
    double lobby;
    double affinity;
    double houseTurn;
};

double median(const std::function<double()>& sample) {
    Samples samples;
    for (int i = 0; i < SampleCount; ++i)
        samples.add(sample());
    return samples.median();
}

// A house player's turn falls due after each of mine, and is taken in the next post; his rematch is played out.
Costs measureCosts(const QString& folder, int players) {
    LocalServer server(folder);
    server.start();
    addIdleGuests(server.url(), players - 1);
    Poster me(server.url());
    me.logInAsGuest();
    const Json welcome = me.ask("15")["tab_mon_tour"].at(0);
    const std::string house = welcome["code_adv"];
    me.play(me.ask("17", {{"code_adv", house}}));

    Costs costs{};
    costs.lobby = median([&] { return me.time({{"15", Json::object()}}); });
    costs.affinity = median([&] { return me.time({{"36", Json::object()}}); });
    costs.houseTurn = median([&] {
        me.play(me.ask("8", {{"id_playlist", "classics"}, {"code_adv", house}}));
        const double cost = me.time({{"15", Json::object()}});
        me.play(me.ask("17", {{"code_adv", house}}));
        return cost;
    });
    return costs;
}

} // namespace

void measureServer(Bench& bench) {
    const Costs few = measureCosts(bench.folder.filePath("few"), FewPlayers);
    const Costs many = measureCosts(bench.folder.filePath("many"), ManyPlayers);
    const auto add = [&](const QString& measure, double Costs::*cost) {
        bench.report.add(QString("Server: %1 at %L2 players against %3").arg(measure).arg(ManyPlayers).arg(FewPlayers),
                         many.*cost / few.*cost, MostGrowth, "times",
                         QString("%1 against %2 ms, medians of %3")
                             .arg(many.*cost, 0, 'f', 1)
                             .arg(few.*cost, 0, 'f', 1)
                             .arg(SampleCount));
    };
    add("lobby post", &Costs::lobby);
    add("affinity list", &Costs::affinity);
    add("house turn", &Costs::houseTurn);
    measureServerWithHistory(bench);
}
