#include "support/relay.h"

#include <QStringList>

#include <httplib.h>

#include <future>

namespace {

// An answer that is held back keeps its thread.
constexpr int Threads = 24;

QString nameOf(const httplib::Request& request) {
    if (request.method != "POST")
        return QString::fromStdString(request.path);
    const Json batch = parseJson(QString::fromStdString(request.get_param_value("dde"))).value_or(Json::object());
    QStringList codes;
    for (const auto& entry : batch.items())
        codes << QString::fromStdString(entry.key());
    // The promo counters ride along with anything.
    codes.removeIf([](const QString& code) { return code == "51" || code == "52"; });
    return codes.join(',');
}

} // namespace

struct Relay::State {
    std::string serverUrl;
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    Handler handler;
    std::map<QString, int> repeats;

    void forward(const httplib::Request& request, Exchange& exchange) const {
        httplib::Client client(serverUrl);
        client.set_url_encode(false);
        client.set_read_timeout(60);
        // With the relay's own name as the host, the addresses in an answer lead back to the relay.
        const httplib::Headers headers{{"Host", request.get_header_value("Host")}};
        const auto answer =
            exchange.isPost ? client.Post(request.target, headers, request.body, "application/x-www-form-urlencoded")
                            : client.Get(request.target, headers);
        exchange.status = answer ? answer->status : 502;
        exchange.body = answer ? QByteArray::fromStdString(answer->body) : QByteArray();
    }

    void relay(const httplib::Request& request, httplib::Response& response) {
        Exchange exchange{.name = nameOf(request), .isPost = request.method == "POST", .forward = {}};
        exchange.forward = [&] { forward(request, exchange); };
        {
            const std::scoped_lock lock(mutex);
            exchange.repeat = repeats[exchange.name]++;
            handler ? handler(exchange) : exchange.forward();
        }
        std::shared_future(ended).wait_for(exchange.delay);
        response.status = exchange.status;
        response.set_content(exchange.body.toStdString(), "application/octet-stream");
    }
};

Relay::Relay(const QString& serverUrl) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.serverUrl = serverUrl.toStdString();
    const auto relay = [&state](const httplib::Request& request, httplib::Response& response) {
        state.relay(request, response);
    };
    int listening = -1;
    state.server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    state.server.Get(".*", relay).Post(".*", relay).set_keep_alive_max_count(1).set_keep_alive_timeout(1);
    state.server.set_tcp_nodelay(true).set_socket_options([&listening](int socket) { listening = socket; });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.server.set_socket_options(nullptr);
    // The library's backlog of five would stall a burst of downloads for a second.
    listen(listening, SOMAXCONN);
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

Relay::~Relay() {
    _state->end.set_value();
    _state->server.stop();
    _state->listener.join();
}

QString Relay::url() const {
    return "http://127.0.0.1:" + QString::number(_state->port);
}

void Relay::setHandler(Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handler = std::move(handler);
}
