/*
 * Runs a loopback HTTP server that turns an incoming request into a Request, looks for a scripted
 * reply and sends it back, while the test adds replies and reads what came. Both sides share the
 * maps and the list in State under one mutex. A request first uses up the replies expected under
 * its name, then falls back on the allowed ones, and otherwise records a test failure and gets a
 * 500. Replies must be scripted before the request they answer comes in, and expected ones left
 * over fail the test when the peer is destroyed.
 */
#include "support/scripted_peer.h"

#include "support/loopback_server.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace {

QString decoded(QByteArray text) {
    // Plus signs become spaces before the percent decoding, so an encoded plus survives: "a+b%2Bc"
    // gives "a b+c".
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
    // A post whose "dde" field doesn't parse to an object keeps its path as its name.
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
    // A value ends at a second bare "=", so "a=b=c" gives "b", and an empty body gives one pair of
    // empty strings.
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
    std::mutex mutex;
    std::map<QString, QList<Reply>> expected;
    std::map<QString, Reply, std::greater<>> allowed;
    QList<Request> received;

    Reply replyTo(const Request& request) {
        const std::scoped_lock lock(mutex);
        // Recorded before a reply is sought, so received() also shows the requests that fail the
        // test.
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
        // The lock is let go when replyTo() returns, so a reply held back below doesn't keep other
        // threads from the state.
        const Reply reply = replyTo(describe(incoming, body));
        if (reply.status == 0)
            server.holdBack(std::chrono::hours(1));
        response.status = reply.status == 0 ? 504 : reply.status;
        response.set_content(reply.body.toStdString(), "application/octet-stream");
    }

    // With a reader the library leaves the form alone, whatever its size.
    void answerPost(const httplib::Request& incoming, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        const auto append = [&body](const char* data, std::size_t size) {
            body.append(data, size);
            return true;
        };
        // Parts are joined into a form body that fields() can split: a=1 and b=2 give "&a=1&b=2",
        // whose leading "&" makes an empty first pair.
        const auto appendPart = [&body](const httplib::MultipartFormData& part) {
            body += '&' + part.name + '=';
            return true;
        };
        if (incoming.is_multipart_form_data() ? read(appendPart, append) : read(append))
            answer(incoming, body, response);
    }

    // Last, so that it stops before what its threads use goes.
    LoopbackServer server{[this](httplib::Server& http) {
        http.Get(".*", [this](const auto& incoming, auto& response) { answer(incoming, {}, response); });
        http.Post(".*", [this](const auto& incoming, auto& response, const httplib::ContentReader& read) {
            answerPost(incoming, response, read);
        });
    }};
};

ScriptedPeer::ScriptedPeer() : _state(std::make_unique<State>()) {}

ScriptedPeer::~ScriptedPeer() {
    // The server goes with _state, after this body, so its threads may still be using the maps
    // here.
    const std::scoped_lock lock(_state->mutex);
    for (const auto& [name, replies] : _state->expected)
        EXPECT_TRUE(replies.isEmpty()) << replies.size() << " expected request(s) never came: " << name.toStdString();
}

QString ScriptedPeer::url() const {
    return _state->server.url();
}

void ScriptedPeer::expect(const QString& name, const Reply& reply, int times) {
    const std::scoped_lock lock(_state->mutex);
    // Calls add up: reply A twice and then B once under one name are given as A, A, B.
    _state->expected[name] << QList<Reply>(times, reply);
}

void ScriptedPeer::allow(const QString& name, const Reply& reply) {
    const std::scoped_lock lock(_state->mutex);
    _state->allowed.insert_or_assign(name, reply);
}

QList<ScriptedPeer::Request> ScriptedPeer::received(const QString& name) const {
    const std::scoped_lock lock(_state->mutex);
    // A copy, so the caller can walk through it without the lock while more requests arrive.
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
