#include "support/scripted_peer.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <map>

namespace {

// A silent reply holds its thread until the test ends.
constexpr int Threads = 24;

QString decoded(QByteArray text) {
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.replace('+', ' ')));
}

ScriptedPeer::Request describe(const httplib::Request& incoming, const std::string& body) {
    ScriptedPeer::Request request{.name = QString::fromStdString(incoming.path),
                                  .method = QString::fromStdString(incoming.method),
                                  .target = QString::fromStdString(incoming.target),
                                  .headers = {},
                                  .body = QByteArray::fromStdString(body)};
    for (const auto& [name, value] : incoming.headers)
        request.headers[QString::fromStdString(name).toLower()] = QString::fromStdString(value);
    if (const Json batch = request.batch(); batch.is_object() && request.name.endsWith("/serveur/serveur.php")) {
        QStringList codes;
        for (const auto& entry : batch.items())
            codes << QString::fromStdString(entry.key());
        request.name = codes.join(',');
    }
    return request;
}

} // namespace

QList<std::pair<QString, QString>> ScriptedPeer::Request::fields() const {
    QList<std::pair<QString, QString>> pairs;
    for (const QByteArray& pair : body.split('&'))
        pairs.append({decoded(pair.split('=').value(0)), decoded(pair.split('=').value(1))});
    return pairs;
}

QString ScriptedPeer::Request::field(const QString& fieldName) const {
    for (const auto& [key, value] : fields())
        if (key == fieldName)
            return value;
    return {};
}

Json ScriptedPeer::Request::batch() const {
    return parseJson(field("dde")).value_or(Json());
}

ScriptedPeer::Reply ScriptedPeer::Reply::failure(int status) {
    Reply reply("");
    reply.status = status;
    return reply;
}

struct ScriptedPeer::State {
    httplib::Server server;
    int port = 0;
    std::thread listener;
    std::promise<void> end;
    std::shared_future<void> ended = end.get_future();

    std::mutex mutex;
    std::map<QString, QList<Reply>> expected;
    std::map<QString, Reply, std::greater<>> allowed;
    QList<Request> received;

    Reply replyTo(const Request& request) {
        const std::scoped_lock lock(mutex);
        received << request;
        if (auto& replies = expected[request.name]; !replies.isEmpty())
            return replies.takeFirst();
        // In descending order, a name comes before the prefixes that cover it.
        for (const auto& [name, reply] : allowed)
            if (name.endsWith('*') ? request.name.startsWith(name.chopped(1)) : request.name == name)
                return reply;
        ADD_FAILURE() << "Unexpected request: " << (request.name + ' ' + request.field("dde")).toStdString();
        return Reply::failure(500);
    }

    void answer(const httplib::Request& incoming, const std::string& body, httplib::Response& response) {
        const Reply reply = replyTo(describe(incoming, body));
        if (reply.status == 0)
            std::shared_future(ended).wait();
        response.status = reply.status == 0 ? 504 : reply.status;
        response.set_content(reply.body.toStdString(), "application/octet-stream");
    }
};

ScriptedPeer::ScriptedPeer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    state.server.set_keep_alive_max_count(1);
    state.server.set_keep_alive_timeout(1);
    state.server.Get(".*", [&state](const auto& incoming, auto& response) { state.answer(incoming, {}, response); });
    // With a reader the library leaves the form alone, whatever its size.
    state.server.Post(".*", [&state](const auto& incoming, auto& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        };
        const auto appendPart = [&body](const httplib::MultipartFormData& part) {
            body += '&' + part.name + '=';
            return true;
        };
        if (incoming.is_multipart_form_data() ? read(appendPart, append) : read(append))
            state.answer(incoming, body, response);
    });

    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("The scripted peer found no port");
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running())
        std::this_thread::yield();
}

ScriptedPeer::~ScriptedPeer() {
    _state->end.set_value();
    _state->server.stop();
    _state->listener.join();
    for (const auto& [name, replies] : _state->expected)
        EXPECT_TRUE(replies.isEmpty()) << replies.size() << " expected request(s) never came: " << name.toStdString();
}

QString ScriptedPeer::url() const {
    return "http://127.0.0.1:" + QString::number(_state->port);
}

void ScriptedPeer::expect(const QString& name, const Reply& reply, int times) {
    const std::scoped_lock lock(_state->mutex);
    _state->expected[name] << QList<Reply>(times, reply);
}

void ScriptedPeer::allow(const QString& name, const Reply& reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->allowed.insert_or_assign(name, reply);
}

QList<ScriptedPeer::Request> ScriptedPeer::received(const QString& name) const {
    const std::scoped_lock lock(_state->mutex);
    QList<Request> requests = _state->received;
    requests.removeIf([&name](const Request& request) { return !name.isEmpty() && request.name != name; });
    return requests;
}

ScriptedPeer::Request ScriptedPeer::last(const QString& name) const {
    const QList<Request> requests = received(name);
    if (requests.isEmpty())
        throw std::runtime_error("No request came: " + name.toStdString());
    return requests.last();
}
