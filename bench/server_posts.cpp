#include "server_posts.h"

#include <QElapsedTimer>

#include <stdexcept>
#include <thread>
#include <vector>

namespace server_posts {

Poster::Poster(const QString& url) : _client(url.toStdString()) {}

Json Poster::post(const Json& batch) {
    const httplib::Params form{{"dde", batch.dump()}, {"idt", std::to_string(++_counter)}, {"token", _token}};
    const auto answer = _client.Post("/serveur/serveur.php", form);
    if (!answer || answer->status != 200)
        throw std::runtime_error("The local server did not answer a post");
    return Json::parse(answer->body);
}

Json Poster::ask(const std::string& code, const Json& parameters) {
    const Json envelope = post({{code, parameters}});
    if (!envelope.contains("rep" + code))
        throw std::runtime_error("The local server refused " + code + ": " + envelope.dump());
    return envelope["rep" + code];
}

double Poster::time(const Json& batch) {
    QElapsedTimer timer;
    timer.start();
    post(batch);
    return double(timer.nsecsElapsed()) / 1e6;
}

void Poster::logInAsGuest() {
    const Json login = ask("0", {{"invite", "1"}, {"langue_jeu", "en"}});
    _token = login["token"];
    _code = login["code_j"];
}

void Poster::play(const Json& challenge) {
    Json answers = Json::object();
    for (std::size_t i = 0; i < challenge["tab_reponses"].size(); ++i)
        answers[std::to_string(i)] = {
            {"id_reponse", std::stoi(challenge["tab_reponses"][i].get<std::string>())}, {"chrono", 2000}, {"score", 0}};
    ask("11", {{"code_adv", challenge["code_adv"]}, {"tab_reponses", answers}});
}

void addIdleGuests(const QString& url, int count) {
    constexpr int Senders = 8;
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < Senders; ++sender)
        senders.emplace_back([&url, count, sender] {
            for (int guest = sender; guest < count; guest += Senders)
                Poster(url).logInAsGuest();
        });
}

double median(const std::function<double()>& sample) {
    Samples samples;
    for (int i = 0; i < SampleCount; ++i)
        samples.add(sample());
    return samples.median();
}

double houseTurnCost(Poster& me, const std::string& house) {
    return median([&] {
        me.play(me.ask("8", {{"id_playlist", "classics"}, {"code_adv", house}}));
        const double cost = me.time({{"15", Json::object()}});
        me.play(me.ask("17", {{"code_adv", house}}));
        return cost;
    });
}

void reportGrowth(Bench& bench, const QString& players, const Growth& growth) {
    bench.report.add(QString("Server: %1 at %L2 players%3 against %4")
                         .arg(growth.measure)
                         .arg(ManyPlayers)
                         .arg(players)
                         .arg(FewPlayers),
                     growth.many / growth.few, MostGrowth, "times",
                     QString("%1 against %2 ms, medians of %3")
                         .arg(growth.many, 0, 'f', 1)
                         .arg(growth.few, 0, 'f', 1)
                         .arg(SampleCount));
}

} // namespace server_posts
