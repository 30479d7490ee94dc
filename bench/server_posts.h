#pragma once

#include "bench.h"

#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// What the rows of the local server share: players who post as the game does, and the growth of a cost from a few
// players to many.
namespace server_posts {

inline constexpr int FewPlayers = 10;
inline constexpr int ManyPlayers = 10'000;
inline constexpr int SampleCount = 31;
inline constexpr double MostGrowth = 2;

// Of SQLite, only what the seeding needs.
class Store {
public:
    explicit Store(const QString& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    void run(const char* sql);
    // Each row as texts.
    std::vector<std::vector<std::string>> rows(const char* sql, const std::vector<std::string>& values = {});
    void insert(const char* sql, const std::vector<std::string>& values);

private:
    sqlite3_stmt* prepare(const char* sql, const std::vector<std::string>& values);
    sqlite3_stmt* step(sqlite3_stmt* statement);

    sqlite3* _database = nullptr;
};

// One player, posting as the game does.
class Poster {
public:
    explicit Poster(const QString& url);

    Json post(const Json& batch);
    // The payload of a sub-request that must succeed.
    Json ask(const std::string& code, const Json& parameters = Json::object());
    // Milliseconds.
    double time(const Json& batch);
    // How long the server held the game's state for that post, as it says: milliseconds.
    double lockTime(const Json& batch);
    void logInAsGuest();
    const std::string& code() const { return _code; }
    // Right, in two seconds an answer.
    void play(const Json& challenge);

private:
    httplib::Response send(const Json& batch);

    httplib::Client _client;
    std::string _token;
    std::string _code;
    int _counter = 0;
};

// Guests who logged in once and never came back, as most players of a public server.
void addIdleGuests(const QString& url, int count);
double median(const std::function<double()>& sample);
// A house player's turn falls due after each of mine, and is taken in the next post; his rematch is played out.
double houseTurnCost(Poster& me, const std::string& house);

// The costs of some posts at many players against a few.
struct Growth {
    QString measure;
    double few;
    double many;
};
// "1.5 against 1.2 ms, medians of 31"
QString mediansAgainst(double many, double few, int decimals = 1);
void reportGrowth(Bench& bench, const QString& players, const Growth& growth);

} // namespace server_posts
