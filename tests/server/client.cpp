/*
 * Plays the game's side of the protocol for the server tests. Requests go out as a batch in one
 * form: prepare() builds it from the client's present state, postAgain() sends it, and ask() or
 * errorOf() picks one reply out of the envelope. A login has to come first where a request needs
 * the token, since logIn() stores what later forms carry.
 */
#include "tests/server/client.h"

#include <sqlite3.h>

Json Client::post(const Json& batch) {
    prepare(batch);
    return postAgain();
}

// The form is fixed here with a new counter and the token of this moment, so each postAgain()
// repeats the same request, even if the client's state has changed since.
void Client::prepare(const Json& batch) {
    ++counter;
    lastBatch = batch.dump(-1, ' ', true);
    lastForm = {{"dde", lastBatch},
                {"idt", std::to_string(counter)},
                {"token", token},
                {"idapp", installation.empty() ? madeUpInstallation : installation}};
}

Json Client::postAgain() const {
    return Json::parse(server.post("/serveur/serveur.php", lastForm).body);
}

Json Client::logIn(const Json& parameters) {
    Json login = parameters;
    login["idapp"] = installation;
    const Json envelope = post({{"0", login}, {"1", none}, {"7", none}, {"15", none}, {"69", none}});
    // A refused login leaves the token, code and installation of the last successful one in place.
    if (envelope.contains("rep0")) {
        token = envelope["rep0"]["token"];
        code = envelope["rep0"]["code_j"];
        installation = envelope["rep0"]["idapp"];
    }
    return envelope;
}

Json Client::ask(int request, const Json& parameters) {
    const std::string key = std::to_string(request);
    const Json envelope = post({{key, parameters}});
    if (!envelope.contains("rep" + key))
        throw std::runtime_error(lastBatch + " got " + envelope.dump());
    return envelope["rep" + key];
}

int Client::errorOf(int request, const Json& parameters) {
    // A request that succeeds has no such key, so at() throws and the test fails.
    return post({{std::to_string(request), parameters}}).at("err" + std::to_string(request));
}

Json Client::challenge(const std::string& opponent, const std::string& playlist) {
    return ask(8, {{"id_playlist", playlist}, {"code_adv", opponent}});
}

Json Client::play(const Json& challenge, const std::string& pattern) {
    return ask(11, answersTo(challenge, pattern));
}

Json Client::lobbyEntry(const char* list, const std::string& opponent) {
    const Json lobby = ask(15);
    for (const Json& entry : lobby.at(list))
        if (entry["code_adv"] == opponent)
            return entry;
    return nullptr;
}

Json credentials(const std::string& name, const char* type, const std::string& digest) {
    return {{"email", name + "@example.org"}, {"mdp", digest}, {"invite", "0"}, {"type", type}};
}

Json facebookCredentials(const RunningServer& server, const std::string& id) {
    const auto graph = server.get("/graph/me?fields=token_for_business&access_token=standin-" + id);
    return {{"invite", "0"}, {"idfb", id}, {"token_for_business", Json::parse(graph.body).at("token_for_business")}};
}

Json answersTo(const Json& challenge, const std::string& pattern) {
    // Indexed by the current run of right answers, up to five. "RRWRR" gives runs of 1, 2, 0, 1, 2
    // and so scores of 1800, 2100, 0, 1800, 2100.
    constexpr int streakBonus[] = {0, 0, 300, 300, 600, 900};
    Json answers = none;
    for (std::size_t i = 0, streak = 0; i < pattern.size(); ++i) {
        const int right = std::stoi(challenge["tab_reponses"][i].get<std::string>());
        streak = pattern[i] == 'R' ? streak + 1 : 0;
        // The wrong choice is the next of the four, wrapping round: 3 becomes 0.
        answers[std::to_string(i)] = {{"id_reponse", streak > 0 ? right : (right + 1) % 4},
                                      {"chrono", 2000},
                                      {"score", streak > 0 ? 1800 + streakBonus[streak] : 0}};
    }
    return {{"code_adv", challenge["code_adv"]}, {"tab_reponses", answers}};
}

Json column(const Json& records, const char* key) {
    Json values = Json::array();
    for (const Json& record : records)
        values.push_back(record.at(key));
    return values;
}

ServerTest::ServerTest() {
    ann.logIn(credentials("ann", "inscrip"));
    bob.logIn(credentials("bob", "inscrip"));
}

void ServerTest::duel(const std::string& hers, const std::string& his, const std::string& playlist) {
    // Ann's turn is played before Bob asks for the challenge, which he finds by her code.
    ann.play(ann.challenge(bob.code, playlist), hers);
    bob.play(bob.reply(ann.code), his);
}

void addMessages(RunningServer& server, const std::string& one, const std::string& other, int count) {
    server.restart({}, [&] {
        sqlite3* database = nullptr;
        sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database);
        sqlite3_stmt* insert = nullptr;
        // Odd rows go from one to other, even rows back, and the row number is also the time, so
        // the messages alternate from the oldest up. The first row comes before the limit is
        // tested, so count must be at least 1.
        sqlite3_prepare_v2(database,
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                           "INSERT INTO messages (sender, recipient, text, at) SELECT "
                           "(SELECT id FROM players WHERE code = iif(i % 2, ?2, ?3)), "
                           "(SELECT id FROM players WHERE code = iif(i % 2, ?3, ?2)), ?4, i FROM n",
                           -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, count);
        sqlite3_bind_text(insert, 2, one.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, other.c_str(), -1, SQLITE_TRANSIENT);
        // SQLite has to take its own copy, as this temporary string is gone before the statement
        // runs.
        sqlite3_bind_text(insert, 4, std::string(140, 'm').c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // An unfinalized statement would make sqlite3_close refuse, leaving the file open when the
        // server starts again.
        sqlite3_finalize(insert);
        sqlite3_close(database);
    });
}
