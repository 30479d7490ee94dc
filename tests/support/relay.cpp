/*
 * Passes each request on to the real server and its answer back, with a handler in between that
 * may change the status, the body or the delay. A request is first described as an Exchange, with
 * its name and how often that name was seen; then the handler runs, or forward() if there is none,
 * and whatever the Exchange holds at the end is sent to the game.
 */
#include "support/relay.h"

#include "support/loopback_server.h"

#include <QStringList>

namespace {

Json batchOf(const httplib::Request& request) {
    if (request.method != "POST")
        return Json::object();
    // A post without readable JSON counts as an empty batch, and so gets an empty name.
    return parseJson(QString::fromStdString(request.get_param_value("dde"))).value_or(Json::object());
}

QString nameOf(const httplib::Request& request, const Json& batch) {
    if (request.method != "POST")
        return QString::fromStdString(request.path);
    QStringList codes;
    // Sub-requests "0", "51" and "7" make the name "0,7".
    for (const auto& entry : batch.items())
        codes << QString::fromStdString(entry.key());
    // The promo counters ride along with anything.
    codes.removeIf([](const QString& code) { return code == "51" || code == "52"; });
    return codes.join(',');
}

} // namespace

struct Relay::State {
    std::string serverUrl;
    std::mutex mutex;
    Handler handler;
    std::map<QString, int> repeats;
    // Last, so that it stops before what its threads use goes.
    LoopbackServer server{[this](httplib::Server& http) {
        const auto pass = [this](const auto& request, auto& response) { relay(request, response); };
        http.Get(".*", pass).Post(".*", pass);
    }};

    void forward(const httplib::Request& request, Exchange& exchange) const {
        httplib::Client client(serverUrl);
        // The target is passed on as it was received, already encoded; encoding it again would
        // alter its percent signs.
        client.set_url_encode(false);
        client.set_read_timeout(60);
        // With the relay's own name as the host, the addresses in an answer lead back to the relay.
        const httplib::Headers headers{{"Host", request.get_header_value("Host")}};
        const auto answer =
            exchange.isPost ? client.Post(request.target, headers, request.body, "application/x-www-form-urlencoded")
                            : client.Get(request.target, headers);
        // When the server cannot be reached or does not answer in time, the game gets a 502 with
        // an empty body.
        exchange.status = answer ? answer->status : 502;
        exchange.body = answer ? QByteArray::fromStdString(answer->body) : QByteArray();
    }

    void relay(const httplib::Request& request, httplib::Response& response) {
        Json batch = batchOf(request);
        Exchange exchange{.name = nameOf(request, batch), .isPost = request.method == "POST", .forward = {}};
        exchange.batch = std::move(batch);
        // Refers to locals of this call, so it must not be kept and called after the handler has
        // returned.
        exchange.forward = [&] { forward(request, exchange); };
        {
            // Held while the handler runs, forwarding included, so a handler must not call
            // setHandler(), which takes the same lock.
            const std::scoped_lock lock(mutex);
            exchange.repeat = repeats[exchange.name]++;
            handler ? handler(exchange) : exchange.forward();
        }
        // Outside the lock, so that a delayed answer does not hold up other exchanges.
        server.holdBack(exchange.delay);
        response.status = exchange.status;
        response.set_content(exchange.body.toStdString(), "application/octet-stream");
    }
};

Relay::Relay(const QString& serverUrl) : _state(std::make_unique<State>()) {
    _state->serverUrl = serverUrl.toStdString();
}

Relay::~Relay() = default;

QString Relay::url() const {
    return _state->server.url();
}

void Relay::setHandler(Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->handler = std::move(handler);
}
