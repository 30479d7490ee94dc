#pragma once

#include "tests/server/running_server.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

inline const Json none = Json::object();
inline const std::string password(40, 'a');

// One installation of the game, as the server sees it.
struct Client {
    // Each gives the whole envelope.
    Json post(const Json& batch);
    // The form of the next post, which postAgain() sends.
    void prepare(const Json& batch);
    Json postAgain() const;
    Json logIn(const Json& parameters);

    // The payload of a sub-request that must succeed, or the error of one that may not.
    Json ask(int request, const Json& parameters = none);
    int errorOf(int request, const Json& parameters = none);

    Json challenge(const std::string& opponent, const std::string& playlist = "classics");
    Json reply(const std::string& opponent) { return ask(17, {{"code_adv", opponent}}); }

    // Plays a turn as the game would, in two seconds an answer: "RRWRR" is right but for the third.
    Json play(const Json& challenge, const std::string& pattern);

    // The lobby entry against that opponent in that list, or null.
    Json lobbyEntry(const char* list, const std::string& opponent);
    Json gold() { return ask(1)["solde"]; }

    const RunningServer& server;
    std::string token = "";
    std::string code = "";
    std::string installation = "";
    // What the game posts as its installation id before the server gives it one.
    std::string madeUpInstallation = "";
    int counter = 0;
    std::string lastBatch = "";
    httplib::Params lastForm = {};
};

Json credentials(const std::string& name, const char* type, const std::string& digest = password);
// A login as the Facebook user of that id, with the business token that the Graph gives for him.
Json facebookCredentials(const RunningServer& server, const std::string& id);
Json answersTo(const Json& challenge, const std::string& pattern);

// That many messages of 140 letters between two players, the first from `one`, straight into the data folder while
// the server is stopped.
void addMessages(RunningServer& server, const std::string& one, const std::string& other, int count);

// The values of one key in a list of records.
Json column(const Json& records, const char* key);

// A running server on which Ann and Bob have signed up.
class ServerTest : public testing::Test {
protected:
    ServerTest();

    // Ann challenges Bob, who answers.
    void duel(const std::string& hers, const std::string& his, const std::string& playlist = "classics");

    RunningServer server;
    Client ann{server};
    Client bob{server};
};
