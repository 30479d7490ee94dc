#include "server/web/reception.h"
#include "tests/server/client.h"
#include "tests/server/raw_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

namespace {

using namespace std::chrono;
using Load = ServerTest;

const std::string form = "dde=%7B%7D&idt=1";

// The least of the times that it takes, once it has been asked already, in milliseconds: whatever else the machine
// does only adds to them.
double leastTime(const std::function<void()>& ask) {
    ask();
    auto least = steady_clock::duration::max();
    for (int i = 0; i < 9; ++i) {
        const auto asked = steady_clock::now();
        ask();
        least = std::min(least, steady_clock::now() - asked);
    }
    return duration<double, std::milli>(least).count();
}

TEST_F(Load, ABodyIsFramedOnceAndPlainly) {
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    const std::pair<std::string, int> cases[] = {
        {postWith("Content-Length: 16\r\n", form), 200},
        {postWith(chunked, "a\r\ndde=%7B%7D\r\n6;x=y\r\n&idt=1\r\n0\r\n\r\n"), 200},
        {postWith("Content-Length: 16, 16\r\n", form), 400},
        {postWith("Content-Length: +16\r\n", form), 400},
        {postWith("Content-Length: 16\r\ncontent-length: 16\r\n", form), 400},
        {postWith("Content-Length: 16\r\n" + chunked, form), 400},
        {postWith("Transfer-Encoding: gzip, chunked\r\n", "0\r\n\r\n"), 400},
        {postWith(chunked, "0x\r\n\r\n"), 400},
        {postWith(chunked, "+10\r\ndde=%7B%7D&idt=1\r\n0\r\n\r\n"), 400},
        {postWith(chunked, "10\r\ndde=%7B%7D&idt=1XX0\r\n\r\n"), 400},
        {postWith("Content-Length: 99999999\r\n", form), 413},
    };
    for (const auto& [request, status] : cases)
        EXPECT_EQ(statusOf(server, request), status) << request;
    EXPECT_EQ(statusOf(server, cases[0].first, true), 200) << "a request followed by the end of what its peer sends";
    EXPECT_EQ(statusOf(server, cases[0].first.substr(0, 60), true), 0) << "a request cut short";
}

TEST_F(Load, TheRequestLineEachHeaderAndTheirTotalAreBounded) {
    const std::string get = "GET /config/localization/android.json";
    const auto header = [](std::size_t length) { return "X-Pad: " + std::string(length, 'x') + "\r\n"; };
    std::string manyHeaders;
    while (manyHeaders.size() < 40'000)
        manyHeaders += header(1000);
    std::string flood;
    while (flood.size() < 8'000'000)
        flood += header(4000);
    const std::pair<std::string, int> cases[] = {
        {get + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 200},
        {get + "?" + std::string(20'000, 'q') + " HTTP/1.1\r\n\r\n", 414},
        {get + " HTTP/1.1\r\n" + header(16'000) + "\r\n", 431},
        {get + " HTTP/1.1\r\n" + manyHeaders + "\r\n", 431},
        {get + " HTTP/1.1\r\n" + flood + "\r\n", 431},
    };
    for (const auto& [request, status] : cases) {
        // Opened with it, and cut off at its request time: each is refused long before.
        const int idle = connectTo(server);
        EXPECT_EQ(statusOf(server, request), status) << request.substr(0, 80);
        EXPECT_EQ(statusSoFar(idle), 0) << request.substr(0, 80);
        close(idle);
    }
}

// Far more of them than there are workers, and than the server keeps open: the others are answered before any of them
// is cut off at its request time, and each is told when it ends.
TEST_F(Load, IdleConnectionsHoldNobodyUpAndEndFromTheirAcceptance) {
    std::vector<int> idle(600);
    for (int& peer : idle)
        peer = connectTo(server);

    EXPECT_EQ(server.get("/config/localization/android.json").status, 200);
    EXPECT_EQ(ann.errorOf(1), 0);
    std::map<int, int> statuses;
    for (const int peer : idle)
        ++statuses[statusSoFar(peer)];
    EXPECT_EQ(statuses[408], 0) << "cut off before the others were answered";

    statuses.clear();
    for (const int peer : idle)
        ++statuses[statusIn(answerOn(peer))];
    EXPECT_EQ(statuses[503] + statuses[408], 600) << statuses[0] << " left without a word";
}

// So many that were idle ones to give way only once they had been still a while, a bystander would wait seconds behind
// them in the listener's queue: each gives way as soon as a newcomer needs its place.
TEST_F(Load, AFloodOfIdleConnectionsGivesWayAsFastAsItComes) {
    constexpr std::size_t flood = 3000;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, 2 * flood));
    setrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < flood + 200)
        GTEST_SKIP() << "this process may open only " << files.rlim_cur << " files";
    std::vector<int> idle(flood);
    for (int& peer : idle)
        peer = connectTo(server);

    const auto asked = steady_clock::now();
    EXPECT_EQ(ann.errorOf(1), 0);
    const auto waited = steady_clock::now() - asked;
    // Were they let go only once still, the bystander would wait for the whole flood a place at a time.
    const auto byTheClock = server::Reception::stallTime * (flood / server::Reception::mostConnections);
    EXPECT_LT(waited, byTheClock / 4) << duration<double, std::milli>(waited).count() << " ms";
    for (const int peer : idle)
        close(peer);
}

std::string repeated(const std::string& item, std::size_t count) {
    std::string list = item;
    while (--count > 0)
        list += ',' + item;
    return list;
}

TEST_F(Load, APostHoldsNoMoreThanTheGameEverSends) {
    Json login = none;
    for (const char* code : {"1", "7", "15", "18", "21", "27", "37", "47", "51", "52"})
        login[code] = none;
    EXPECT_EQ(ann.post(login)["err_ge"], 0);
    login["69"] = none;
    EXPECT_EQ(ann.post(login)["err_ge"], 3) << "eleven sub-requests";

    Json unknown = none;
    for (int code = 1000; code < 11'000; ++code)
        unknown[std::to_string(code)] = 0;
    // Against as many values of one sub-request, which are read as much and refused as soon.
    Client stranger{server};
    const double asValues = leastTime([&] { EXPECT_EQ(stranger.post({{"15", unknown}})["err_ge"], 3); });
    const double asRequests = leastTime([&] { EXPECT_EQ(stranger.post(unknown)["err_ge"], 3); });
    EXPECT_LT(asRequests, 3 * asValues) << "ms, against " << asValues << " ms";
    for (const Json& value : {Json(0), Json::array(), Json::object()})
        EXPECT_EQ(ann.post({{"15", {{"pad", Json(2000, value)}}}})["err_ge"], 3) << "two thousand of " << value;

    EXPECT_EQ(ann.post({{"998", none}, {"999", none}, {"1", none}})["err998"], 8);
    const std::string log = server.log();
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_NE(log.find("998"), std::string::npos);
    EXPECT_NE(log.find("999"), std::string::npos);
}

TEST_F(Load, AListIsTakenOnceAndOnlyAsLongAsTheGameSendsIt) {
    std::string unknownCodes;
    for (int i = 0; i < 150; ++i)
        unknownCodes += "p" + std::to_string(100'000 + i) + ',';
    const std::pair<std::string, Json> cases[] = {
        {repeated(bob.code, 10'000), Json::array({bob.code})},
        {bob.code + ',' + unknownCodes, Json::array()},
        {unknownCodes + bob.code, Json::array({bob.code})},
        {",," + bob.code + ",,," + bob.code + ",,", Json::array({bob.code})},
    };
    for (const auto& [list, found] : cases)
        EXPECT_EQ(column(ann.ask(39, {{"lst_code", list}})["tab_joueurs"], "code_adv"), found) << list.substr(0, 40);
}

std::string times(const std::string& text, int count) {
    std::string made;
    for (int i = 0; i < count; ++i)
        made += text;
    return made;
}

// However long a conversation grows, it opens again: with its latest messages that fit well within the game's bound
// on an answer, in their order, and it goes on.
TEST_F(Load, ALongConversationOpensWithItsLatestMessagesThatFit) {
    const std::pair<int, std::string> conversations[] = {
        {1440, times("ж", 140)},
        {1440, times("😀", 140)},
        {720, times("👩‍👩‍👧", 20)},
        {20'000, std::string(140, 'm')},
    };
    for (const auto& [count, text] : conversations) {
        server.restart({}, [&] {
            sqlite3* database = nullptr;
            sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database);
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(database,
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                               "INSERT INTO messages (sender, recipient, text, at) SELECT "
                               "(SELECT id FROM players WHERE code = iif(i % 2, ?2, ?3)), "
                               "(SELECT id FROM players WHERE code = iif(i % 2, ?3, ?2)), ?4, i FROM n",
                               -1, &insert, nullptr);
            sqlite3_bind_int(insert, 1, count);
            sqlite3_bind_text(insert, 2, bob.code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, ann.code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 4, text.c_str(), -1, SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_exec(database, "DELETE FROM messages", nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_finalize(insert);
            sqlite3_close(database);
        });
        const Json envelope = ann.post({{"58", {{"code_adv", bob.code}, {"maj", "0"}}}, {"59", none}});
        ASSERT_EQ(envelope["err58"], 0) << count;
        EXPECT_EQ(envelope["err59"], 0);
        EXPECT_LT(envelope.dump(-1, ' ', true).size(), 768 * 1024) << count;
        const Json& shown = envelope["rep58"]["tab_msg"];
        ASSERT_GT(shown.size(), 250U) << count;
        EXPECT_EQ(shown.back()["id"], std::to_string(count)) << "the latest";
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_EQ(std::stoi(shown[i]["id"].get<std::string>()),
                      std::stoi(shown[i - 1]["id"].get<std::string>()) + 1);
        EXPECT_EQ(shown.back()["msg"], text);
        EXPECT_EQ(shown.back()["exp"], count % 2 == 0 ? "moi" : "adv");

        EXPECT_EQ(bob.errorOf(60, {{"code_adv", ann.code}, {"msg", "encore"}}), 0);
        EXPECT_EQ(column(ann.ask(58, {{"code_adv", bob.code}, {"maj", "1"}})["tab_msg"], "msg"), Json({"encore"}));
        EXPECT_EQ(ann.ask(58, {{"code_adv", bob.code}, {"maj", "0"}})["tab_msg"].back()["msg"], "encore");
    }
}

// Guests who came once, straight into the data folder.
void addIdleGuests(RunningServer& server, int count) {
    server.restart({}, [&] {
        sqlite3* database = nullptr;
        sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &database);
        const std::string insert = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                   std::to_string(count) +
                                   ") INSERT INTO players (code, house, gold, name) SELECT 'g' || i, 0, 300, 'Guest' "
                                   "FROM n";
        EXPECT_EQ(sqlite3_exec(database, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    });
}

// Anybody may ask it, with any of its tokens, and as often as he likes: among a hundred thousand guests, it takes
// hardly longer than among a few.
TEST_F(Load, TheGraphStandInReadsOnlyTheFriendsThatItGives) {
    Client fay{server};
    fay.logIn(facebookCredentials(server, "42"));
    const auto ask = [&] {
        const Json profile = Json::parse(server.get("/graph/me?access_token=standin-1&name=Al Bee").body);
        EXPECT_EQ(column(profile["friends"]["data"], "id"), Json({"9001", "9002", "9003", "42"}));
    };
    const double amongFew = leastTime(ask);
    addIdleGuests(server, 100'000);
    const double amongMany = leastTime(ask);
    EXPECT_LT(amongMany, 5 * amongFew) << "ms, against " << amongFew << " ms";
}

TEST_F(Load, APlayerIsFoundByHisCodeOrFacebookIdAmongMany) {
    Client fay{server};
    fay.logIn(facebookCredentials(server, "42"));
    std::string names = "42," + bob.code;
    for (int i = 0; i < 98; ++i)
        names += ",p" + std::to_string(100'000 + i);
    const auto ask = [&] {
        EXPECT_EQ(column(ann.ask(39, {{"lst_code", names}})["tab_joueurs"], "code_adv"), Json({fay.code, bob.code}));
    };
    const double amongFew = leastTime(ask);
    addIdleGuests(server, 100'000);
    const double amongMany = leastTime(ask);
    EXPECT_LT(amongMany, 5 * amongFew) << "ms, against " << amongFew << " ms";
}
} // namespace

namespace {

// Each asks for a file far larger than what the system buffers for a connection, with a receive buffer of a few bytes,
// and reads nothing. There are more of them than workers, though not than the workers' queue holds, and together they
// ask for far more than the server holds.
TEST_F(Load, PeersThatNeverReadHoldNoWorker) {
    const auto overlay = server.folder() / "overlay";
    std::filesystem::create_directories(overlay);
    const std::string large(60 << 20, 'x');
    std::ofstream(overlay / "large.txt") << large;
    server.restart({"--overlay", overlay});
    const double before = server.peakMemory();
    const std::string request = "GET /large.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const auto sendRequest = [&] {
        const int peer = connectTo(server, 4096);
        send(peer, request.data(), request.size(), MSG_NOSIGNAL);
        return peer;
    };
    std::vector<int> peers(100);
    std::ranges::generate(peers, sendRequest);
    for (const int peer : peers) {
        pollfd answering{.fd = peer, .events = POLLIN, .revents = 0};
        ASSERT_EQ(poll(&answering, 1, 10'000), 1) << "no answer begun";
    }
    EXPECT_EQ(ann.errorOf(15), 0);
    // While every one of them still has his connection, which a worker held for him would have given up.
    for (const int peer : peers) {
        tcp_info state{};
        socklen_t length = sizeof state;
        getsockopt(peer, IPPROTO_TCP, TCP_INFO, &state, &length);
        EXPECT_EQ(state.tcpi_state, TCP_ESTABLISHED) << statusSoFar(peer);
    }
    EXPECT_LT(server.peakMemory() - before, 200) << "MiB";
    for (const int peer : peers)
        close(peer);

    const int late = sendRequest();
    std::this_thread::sleep_for(500ms);
    const std::string answer = answerOn(late);
    EXPECT_EQ(statusIn(answer), 200);
    EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, large.size()) << "the answer is sent whole as it is read";
}

// Far more of them than the reception holds open, each of which sends a post once the first has been dropped.
TEST_F(Load, AConnectionThatMakesRoomIsToldSo) {
    const std::string post = postWith(lengthOf(form), form);
    std::vector<int> peers(400);
    for (int& peer : peers)
        peer = connectTo(server);
    std::vector<pollfd> watched;
    for (const int peer : peers)
        watched.push_back({.fd = peer, .events = POLLIN, .revents = 0});
    ASSERT_GT(poll(watched.data(), watched.size(), 10'000), 0) << "none made room";
    for (const int peer : peers)
        send(peer, post.data(), post.size(), MSG_NOSIGNAL);
    std::map<int, int> statuses;
    for (const int peer : peers)
        ++statuses[statusIn(answerOn(peer))];
    EXPECT_EQ(statuses[0], 0) << "of " << peers.size() << ", " << statuses[200] << " answered, " << statuses[503]
                              << " refused";
    EXPECT_GT(statuses[503], 0);
}

// Peers that all stall in the same way, each opened again as soon as the server drops it, from a thread of their own.
// Those whose body trickles send a byte of it every 20 ms, far more often than an honest client pauses.
class StalledPeers {
public:
    StalledPeers(const RunningServer& server, std::string opening, bool trickles)
        : _server(server), _opening(std::move(opening)), _trickles(trickles),
          _thread([this](const std::stop_token& stop) { run(stop); }) {}

    // Until the server has dropped one of them, or for ten seconds.
    bool waitUntilOneIsDropped() {
        std::unique_lock lock(_mutex);
        return _dropped.wait_for(lock, 10s, [this] { return !_statuses.empty(); });
    }

    // How many were dropped with each status so far.
    std::map<int, int> statuses() {
        const std::scoped_lock lock(_mutex);
        return _statuses;
    }

private:
    int open() const {
        const int peer = connectTo(_server);
        send(peer, _opening.data(), _opening.size(), MSG_NOSIGNAL);
        return peer;
    }

    void run(const std::stop_token& stop) {
        std::vector<pollfd> peers(200);
        for (pollfd& peer : peers)
            peer = {.fd = open(), .events = POLLIN, .revents = 0};
        for (auto trickled = steady_clock::now(); !stop.stop_requested();) {
            if (poll(peers.data(), peers.size(), 5) > 0) {
                for (pollfd& peer : peers)
                    if (peer.revents != 0) {
                        char answer[512] = {};
                        recv(peer.fd, answer, sizeof answer - 1, MSG_DONTWAIT);
                        close(peer.fd);
                        peer.fd = open();
                        const std::scoped_lock lock(_mutex);
                        ++_statuses[statusIn(answer)];
                        _dropped.notify_all();
                    }
            }
            if (_trickles && steady_clock::now() - trickled >= 20ms) {
                trickled = steady_clock::now();
                for (const pollfd& peer : peers)
                    send(peer.fd, "x", 1, MSG_NOSIGNAL);
            }
        }
        for (const pollfd& peer : peers)
            close(peer.fd);
    }

    const RunningServer& _server;
    const std::string _opening;
    const bool _trickles;
    std::mutex _mutex;
    std::condition_variable _dropped;
    std::map<int, int> _statuses;
    std::jthread _thread; // last, as it uses the rest
};

// A client who sends the start of his post, pauses, and sends the rest.
int statusAfterAPause(const RunningServer& server, milliseconds pause) {
    const std::string post = postWith(lengthOf(form), form);
    const int peer = connectTo(server);
    send(peer, post.data(), 40, MSG_NOSIGNAL);
    std::this_thread::sleep_for(pause);
    send(peer, post.data() + 40, post.size() - 40, MSG_NOSIGNAL);
    return statusIn(answerOn(peer));
}

// Whatever peers who make no progress send, and however fast they come again, honest clients who pause within their
// request are answered, and the peers give way to them long before their time is up.
TEST_F(Load, AClientWhoPausesWithinHisRequestKeepsHisPlaceAmongPeersWhoStall) {
    const std::string head = "POST /serveur/serveur.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
    const auto fragment = [&](std::size_t size) { return head + std::string(size - head.size(), 'x'); };
    const struct {
        const char* shape;
        std::string opening;
        bool trickles;
    } shapes[] = {
        {"idle", "", false},
        {"a head fragment of 300 bytes", fragment(300), false},
        {"a head fragment of 1000 bytes", fragment(1000), false},
        {"a body that trickles", postWith("Content-Length: 100000\r\n", ""), true},
    };
    for (const auto& [shape, opening, trickles] : shapes) {
        StalledPeers stalled(server, opening, trickles);
        ASSERT_TRUE(stalled.waitUntilOneIsDropped()) << shape;
        std::atomic<int> answered = 0;
        {
            std::vector<std::jthread> clients;
            for (int i = 0; i < 20; ++i)
                clients.emplace_back(
                    [&, i] { answered += statusAfterAPause(server, milliseconds(10 + 2 * i)) == 200; });
        }
        EXPECT_GE(answered, 19) << "of 20, under peers who stall with " << shape;
        const std::map<int, int> dropped = stalled.statuses();
        EXPECT_EQ(dropped.size(), 1U) << shape;
        EXPECT_TRUE(dropped.contains(503)) << shape << ": none made room";
    }
}

// While the data folder is locked, each post waits for it in turn, two seconds, and the first 32 hold every worker;
// the others, sent a moment later, wait for them.
class HeldWorkers {
public:
    HeldWorkers(const RunningServer& server, std::size_t waiting) : _peers(32 + waiting) {
        sqlite3_open((server.folder() / "data/leitmotif.sqlite").c_str(), &_database);
        sqlite3_exec(_database, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        const std::string post = postWith(lengthOf(form), form);
        for (std::size_t i = 0; i < _peers.size(); ++i) {
            if (i == 32)
                std::this_thread::sleep_for(500ms);
            _peers[i] = connectTo(server);
            send(_peers[i], post.data(), post.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(500ms);
    }
    HeldWorkers(const HeldWorkers&) = delete;
    HeldWorkers& operator=(const HeldWorkers&) = delete;
    ~HeldWorkers() { release(); }

    void release() {
        if (!_database)
            return;
        sqlite3_exec(_database, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(std::exchange(_database, nullptr));
        for (const int peer : _peers)
            close(peer);
    }

private:
    sqlite3* _database = nullptr;
    std::vector<int> _peers;
};

// Ann's post, which spends some of her gold, sent on a connection of its own.
int spendingPost(const RunningServer& server, const Client& ann) {
    const std::string batch = R"({"1":{"debit":"7","libelle":"x"}})";
    const std::string body = "dde=" + httplib::detail::encode_query_param(batch) + "&idt=99&token=" + ann.token +
                             "&idapp=" + ann.installation;
    const std::string post = postWith(lengthOf(body), body);
    const int peer = connectTo(server);
    send(peer, post.data(), post.size(), MSG_NOSIGNAL);
    return peer;
}

// A peer who resets his connection, rather than ending it, is seen to have gone by a look at the socket.
TEST_F(Load, AQueuedPostWhoseClientHasGoneIsNotRun) {
    const Json gold = ann.gold();
    HeldWorkers held(server, 8);
    const int peer = spendingPost(server, ann);
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(peer, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(peer);
    std::this_thread::sleep_for(500ms);
    held.release();
    EXPECT_EQ(ann.gold(), gold);
}

TEST_F(Load, APostThatWaitedPastTheGamesPatienceIsRefused) {
    const Json gold = ann.gold();
    // A worker is freed every two seconds, and takes this post after the five before it.
    HeldWorkers held(server, 5);
    const int peer = spendingPost(server, ann);
    std::this_thread::sleep_for(12500ms);
    held.release();
    EXPECT_EQ(statusIn(answerOn(peer)), 503);
    EXPECT_EQ(ann.gold(), gold);
}

// Some clients and proxies end their side of the connection once they have sent a request. Many of them at once,
// again and again, are answered as promptly as the same number of peers who keep theirs open, and so are the others'
// posts: in turns of each, so that whatever else the machine does weighs on both alike. They are fewer than the
// reception holds and than the workers' queue, so that nobody is refused.
TEST_F(Load, PeersThatEndTheirSideAfterTheirRequestHoldNobodyUp) {
    const std::string post = postWith(lengthOf(form), form);
    const std::string get = "GET /config/localization/android.json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::map<bool, int> answered; // by whether the peers end their side
    std::map<bool, int> posted;
    std::map<int, int> statuses;
    for (int turn = 0; turn < 6; ++turn) {
        const bool ending = turn % 2 == 1;
        const auto until = steady_clock::now() + 250ms;
        std::atomic<int> done = 0;
        {
            std::vector<std::jthread> peers;
            for (int i = 0; i < 100; ++i)
                peers.emplace_back([&] {
                    while (steady_clock::now() < until)
                        done += statusOf(server, get, ending) == 200;
                });
            for (; steady_clock::now() < until; ++posted[ending])
                ++statuses[statusOf(server, post)];
        }
        answered[ending] += done;
    }
    EXPECT_EQ(statuses.size(), 1U) << statuses[200] << " answered, " << statuses[503] << " refused";
    EXPECT_EQ(statuses.begin()->first, 200);
    EXPECT_GT(answered[true], answered[false] / 2) << "requests answered, against " << answered[false];
    EXPECT_GT(posted[true], posted[false] / 2) << "posts answered, against " << posted[false];
}

} // namespace
