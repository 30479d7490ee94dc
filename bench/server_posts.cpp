/*
 * Reaches the local server in two ways: by SQL on its database file, to seed it, and by HTTP
 * posts, as a player would. Each post goes through Poster::send, which adds a running number and
 * the token; the token is empty until logInAsGuest has stored the one that the server gave. The
 * costs are medians of repeated samples, and reportGrowth sets the one at many players against the
 * one at few.
 */
#include "server_posts.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace server_posts {

Store::Store(const QString& file) {
    if (sqlite3_open(file.toUtf8().constData(), &_database) != SQLITE_OK)
        throw std::runtime_error("The bench cannot open the server's database");
}

Store::~Store() {
    sqlite3_close(_database);
}

// Takes no values and drops any rows, which suits BEGIN, COMMIT and statements built whole as
// text.
void Store::run(const char* sql) {
    if (sqlite3_exec(_database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
}

std::vector<std::vector<std::string>> Store::rows(const char* sql, const std::vector<std::string>& values) {
    sqlite3_stmt* statement = prepare(sql, values);
    std::vector<std::vector<std::string>> found;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        auto& row = found.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            // SQL NULL comes as a null pointer and becomes an empty text. The pointer lasts only
            // until the next step, hence the copy.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            row.emplace_back(text ? text : "");
        }
    }
    sqlite3_finalize(statement);
    return found;
}

// Serves updates as well, but not a query: step() takes a returned row for a failure.
void Store::insert(const char* sql, const std::vector<std::string>& values) {
    sqlite3_finalize(step(prepare(sql, values)));
}

sqlite3_stmt* Store::prepare(const char* sql, const std::vector<std::string>& values) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
    // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy each text, so the statement
    // does not depend on how long the caller's strings live.
    for (int i = 0; i < int(values.size()); ++i)
        sqlite3_bind_text(statement, i + 1, values[i].c_str(), -1, SQLITE_TRANSIENT);
    return statement;
}

sqlite3_stmt* Store::step(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        throw std::runtime_error(std::string("The bench could not seed the server: ") + sqlite3_errmsg(_database));
    return statement;
}

Poster::Poster(const QString& url) : _client(url.toStdString()) {}

httplib::Response Poster::send(const Json& batch) {
    const httplib::Params form{{"dde", batch.dump()}, {"idt", std::to_string(++_counter)}, {"token", _token}};
    const auto answer = _client.Post("/serveur/serveur.php", form);
    // Without any answer there is no status to read, so that is tested first.
    if (!answer || answer->status != 200)
        throw std::runtime_error("The local server did not answer a post");
    return *answer;
}

Json Poster::post(const Json& batch) {
    return Json::parse(send(batch).body);
}

Json Poster::ask(const std::string& code, const Json& parameters) {
    const Json envelope = post({{code, parameters}});
    // The answer to "15" comes under "rep15".
    if (!envelope.contains("rep" + code))
        throw std::runtime_error("The local server refused " + code + ": " + envelope.dump());
    return envelope["rep" + code];
}

// Counts the whole exchange, with writing the batch and parsing the answer, unlike lockTime().
double Poster::time(const Json& batch) {
    QElapsedTimer timer;
    timer.start();
    post(batch);
    return double(timer.nsecsElapsed()) / 1e6;
}

double Poster::lockTime(const Json& batch) {
    // "lock;dur=1.234"
    const std::string timing = send(batch).get_header_value("Server-Timing");
    const std::size_t duration = timing.find("lock;dur=");
    if (duration == std::string::npos)
        throw std::runtime_error("The local server did not say how long it held the game");
    // 9 is the length of "lock;dur=". The conversion stops at the first character that cannot
    // belong to the number, so entries after it do not matter.
    return std::stod(timing.substr(duration + 9));
}

void Poster::logInAsGuest() {
    const Json login = ask("0", {{"invite", "1"}, {"langue_jeu", "en"}});
    _token = login["token"];
    _code = login["code_j"];
}

// Takes the payload of a challenge as ask() returns it, and numbers the answers "0", "1" and so on
// in the order of tab_reponses.
void Poster::play(const Json& challenge) {
    Json answers = Json::object();
    for (std::size_t i = 0; i < challenge["tab_reponses"].size(); ++i)
        answers[std::to_string(i)] = {
            {"id_reponse", std::stoi(challenge["tab_reponses"][i].get<std::string>())}, {"chrono", 2000}, {"score", 0}};
    ask("11", {{"code_adv", challenge["code_adv"]}, {"tab_reponses", answers}});
}

void addIdleGuests(const QString& url, int count) {
    constexpr int Senders = 8;
    // Its destruction joins the threads, so they are done with url, which they hold by reference,
    // before the function returns.
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < Senders; ++sender)
        senders.emplace_back([&url, count, sender] {
            // Sender 0 takes guests 0, 8, 16 and so on: of 9 guests it logs in two, and the other
            // senders one each.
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
        // Only this post is timed. It is the lobby's own post, so the cost includes the lobby's as
        // well as the house's turn.
        const double cost = me.time({{"15", Json::object()}});
        me.play(me.ask("17", {{"code_adv", house}}));
        return cost;
    });
}

// A median of 1.2 ms that becomes 1.5 ms is reported as 1.25 times.
void reportGrowth(Bench& bench, const QString& players, const Growth& growth) {
    bench.report.add(QString("Server: %1 at %L2 players%3 against %4")
                         .arg(growth.measure)
                         .arg(ManyPlayers)
                         .arg(players)
                         .arg(FewPlayers),
                     growth.many / growth.few, MostGrowth, "times", mediansAgainst(growth.many, growth.few));
}

QString mediansAgainst(double many, double few, int decimals) {
    return QString("%1 against %2 ms, medians of %3")
        .arg(many, 0, 'f', decimals)
        .arg(few, 0, 'f', decimals)
        .arg(SampleCount);
}

} // namespace server_posts
