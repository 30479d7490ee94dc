#include "bench.h"
#include "server_posts.h"

#include <httplib.h>

#include <QElapsedTimer>
#include <QFile>
#include <QUrl>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <thread>

using namespace server_posts;

namespace {

struct Costs {
    double lobby;
    double affinity;
    double houseTurn;
};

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
    costs.houseTurn = houseTurnCost(me, house);
    return costs;
}

} // namespace

void measureServer(Bench& bench) {
    const Costs few = measureCosts(bench.folder.filePath("few"), FewPlayers);
    const Costs many = measureCosts(bench.folder.filePath("many"), ManyPlayers);
    reportGrowth(bench, "", {"lobby post", few.lobby, many.lobby});
    reportGrowth(bench, "", {"affinity list", few.affinity, many.affinity});
    reportGrowth(bench, "", {"house turn", few.houseTurn, many.houseTurn});
    measureServerWithHistory(bench);
}

namespace {

constexpr int HostileClients = 16;
constexpr int AttackRounds = 2;
constexpr double MostBystanderWait = 250;
constexpr double MostServerMebibytes = 200;
constexpr std::size_t LargestForm = 256 * 1024;

using Clock = std::chrono::steady_clock;

int portOf(const QString& url) {
    return QUrl(url).port();
}

int connectTo(int port) {
    const int peer = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(peer);
        return -1;
    }
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return peer;
}

// A list of copies of one item, as long as a form can hold once it is encoded.
std::string copies(const std::string& item, std::size_t most) {
    std::string list = item;
    while (list.size() + item.size() < most)
        list += ',' + item;
    return list;
}

// What an outsider tried, each once: posts that ask for much, the Graph stand-in, a flood of headers, idle
// connections. Posts and reads may be refused; none may stop the server.
class Attacker {
public:
    explicit Attacker(const QString& url) : _url(url.toStdString()), _port(portOf(url)), _client(_url) {
        _client.set_read_timeout(30);
    }

    void run(int first) {
        const std::function<void()> attacks[] = {
            [this] { post(copiesPost("lst_idfb", "9001")); },
            [this] { post(copiesPost("lst_code", "p0123456789ab")); },
            [this] { post(costliestBatch()); },
            [this] { post(unknownCodes()); },
            [this] { _client.Get("/graph/me?access_token=standin-1"); },
            [this] { floodHeaders(); },
            [this] { openIdle(); },
        };
        for (std::size_t i = 0; i < std::size(attacks); ++i)
            attacks[(first + i) % std::size(attacks)]();
    }

private:
    void post(const std::string& batch) {
        const httplib::Params form{{"dde", batch}, {"idt", std::to_string(++_counter)}, {"token", _token}};
        _client.Post("/serveur/serveur.php", form);
    }

    void logIn() {
        if (!_token.empty())
            return;
        const auto answer =
            _client.Post("/serveur/serveur.php", httplib::Params{{"dde", R"({"0":{"invite":"1","langue_jeu":"en"}})"}});
        if (answer && answer->status == 200)
            _token = Json::parse(answer->body)["rep0"].value("token", "");
    }

    std::string copiesPost(const char* key, const std::string& item) {
        logIn();
        // Commas are encoded as three characters.
        return Json{{"39", {{key, copies(item, LargestForm / 2)}}}}.dump();
    }

    // As many sub-requests as a batch may hold, the costliest reads, each list as long as may be.
    std::string costliestBatch() {
        logIn();
        std::string ids;
        std::string codes;
        for (int i = 0; i < 100; ++i) {
            ids += std::to_string(9000 + i) + ',';
            codes += "p" + std::to_string(100'000'000'000 + i) + ',';
        }
        const Json lists{{"lst_idfb", ids}, {"lst_code", codes}};
        return Json{{"39", lists},          {"55", lists},
                    {"36", Json::object()}, {"15", Json::object()},
                    {"24", Json::object()}, {"37", Json::object()},
                    {"56", Json::object()}, {"69", Json::object()},
                    {"27", Json::object()}, {"46", {{"id_periode", "0"}}}}
            .dump();
    }

    static std::string unknownCodes() {
        std::string batch = "{";
        for (int code = 1000; batch.size() < LargestForm / 3; ++code)
            batch += '"' + std::to_string(code) + "\":0,";
        batch.back() = '}';
        return batch;
    }

    // 20,000 lines of 4 KB, as far as the server takes them.
    void floodHeaders() const {
        const int peer = connectTo(_port);
        if (peer < 0)
            return;
        std::string line = "GET /config/localization/android.json HTTP/1.1\r\n";
        send(peer, line.data(), line.size(), MSG_NOSIGNAL);
        line = "X-Pad: " + std::string(4096, 'x') + "\r\n";
        for (int i = 0; i < 20'000 && send(peer, line.data(), line.size(), MSG_NOSIGNAL) > 0; ++i) {
        }
        close(peer);
    }

    // A thousand connections that send nothing, held for a while.
    void openIdle() const {
        std::vector<int> idle;
        for (int i = 0; i < 1000; ++i)
            if (const int peer = connectTo(_port); peer >= 0)
                idle.push_back(peer);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (const int peer : idle)
            close(peer);
    }

    std::string _url;
    int _port;
    httplib::Client _client;
    std::string _token;
    int _counter = 0;
};

double residentMebibytes(qint64 process) {
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

} // namespace

void measureServerUnderAttack(Bench& bench) {
    LocalServer server(bench.folder.filePath("attacked"));
    server.start();
    Poster bystander(server.url());
    bystander.logInAsGuest();
    const Json trivial{{"1", Json::object()}};

    Samples calm;
    for (int i = 0; i < SampleCount; ++i)
        calm.add(bystander.time(trivial));

    Samples attacked;
    std::atomic<int> running = HostileClients;
    {
        std::vector<std::jthread> attackers;
        for (int client = 0; client < HostileClients; ++client)
            attackers.emplace_back([&, client] {
                Attacker attacker(server.url());
                for (int round = 0; round < AttackRounds; ++round)
                    attacker.run(client);
                --running;
            });
        while (running > 0)
            attacked.add(bystander.time(trivial));
    }
    const double memory = residentMebibytes(server.processId());

    bench.report.add("Server: a bystander's trivial post, worst wait under attack", attacked.worst(), MostBystanderWait,
                     "ms",
                     QString("%1 posts while %2 hostile clients each ran every attack %3 times; median %4 ms, %5 ms "
                             "without them")
                         .arg(attacked.count())
                         .arg(HostileClients)
                         .arg(AttackRounds)
                         .arg(attacked.median(), 0, 'f', 1)
                         .arg(calm.median(), 0, 'f', 1));
    bench.report.add("Server: memory after the attacks", memory, MostServerMebibytes, "MiB", "resident");
}
