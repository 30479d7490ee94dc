/*
 * Serves scripted bytes over plain sockets, taking HTTP apart only as far as needed to find where
 * a request ends. The server's signal leads to accept(), which gives each connection a buffer;
 * take() cuts whole requests out of that buffer, the script turns each into an Answer, and
 * answer() writes it and settles what becomes of the connection. The counters and the list of
 * requests in State are changed by these signal handlers alone, so they move only while the owning
 * thread handles events.
 */
#include "support/raw_server.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/socket.h>

namespace {

struct Identity {
    QByteArray certificate;
    QByteArray key;
};

// Made once for the process: a key and a certificate for 127.0.0.1 that only their maker trusts.
const Identity& identity() {
    // The folder goes when this function returns, so the contents of the files are kept and not
    // their paths. If it throws, nothing is stored and the next call tries again.
    static const Identity made = [] {
        const QTemporaryDir folder;
        const QString key = folder.filePath("key.pem");
        const QString certificate = folder.filePath("certificate.pem");
        QProcess openssl;
        openssl.start("openssl",
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                       "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", certificate});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            throw std::runtime_error("openssl made no certificate: " + openssl.readAllStandardError().toStdString());
        QFile keyFile(key);
        QFile certificateFile(certificate);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            throw std::runtime_error("openssl's files cannot be read");
        return Identity{certificateFile.readAll(), keyFile.readAll()};
    }();
    return made;
}

// Once what was written has gone, with no orderly end: the peer reads a reset.
void reset(QTcpSocket* socket) {
    socket->flush();
    while (socket->bytesToWrite() > 0 && socket->waitForBytesWritten(1000)) {
    }
    // Lingering for zero seconds makes the close send a reset and drop what is still queued, so
    // Qt's own buffer is emptied first.
    const linger immediately{.l_onoff = 1, .l_linger = 0};
    setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
    socket->abort();
}

} // namespace

struct RawServer::State {
    Script script;
    Transport transport;
    std::unique_ptr<QTcpServer> server;
    QList<Request> requests;
    int connections = 0;
    int open = 0;

    // Takes all that is pending, as one signal may stand for several connections. The first gets
    // number 0 and leaves the counter at 1; the number is never reused, while the count of open
    // ones falls again at each disconnection.
    void accept() {
        while (QTcpSocket* socket = server->nextPendingConnection()) {
            const int number = connections++;
            ++open;
            QObject::connect(socket, &QTcpSocket::disconnected, server.get(), [this] { --open; });
            // These two belong to the socket: the handlers share them by pointer, and they are
            // freed when it is destroyed.
            auto* received = new QByteArray;
            auto* answered = new int(0);
            QObject::connect(socket, &QObject::destroyed, [received, answered] {
                delete received;
                delete answered;
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, number, received, answered] {
                *received += socket->readAll();
                // One read may bring half a request or several. What is incomplete stays in the
                // buffer for the next read, and whole ones are answered in the order they came.
                while (std::optional<Request> request = take(*received)) {
                    request->connection = number;
                    request->onConnection = (*answered)++;
                    // Recorded before the script runs, so a script that looks at requests() finds
                    // the current one last.
                    requests.append(*request);
                    if (!answer(socket, script(*request)))
                        return;
                }
            });
        }
    }

    // A whole request, once it has come.
    static std::optional<Request> take(QByteArray& received) {
        // For "POST / HTTP/1.1", "Content-Length: 3" and the body "abc", the head ends at 15 + 2 +
        // 17 = 34, so the request is whole at 34 + 4 + 3 = 41 bytes. Without a Content-Length the
        // length is 0 and the body empty.
        const qsizetype headEnd = received.indexOf("\r\n\r\n");
        if (headEnd < 0)
            return std::nullopt;
        Request request;
        request.head = received.first(headEnd);
        const qsizetype length = request.header("Content-Length").toLongLong();
        if (received.size() < headEnd + 4 + length)
            return std::nullopt;
        request.body = received.mid(headEnd + 4, length);
        // Removes just this request, so that the buffer begins with the next one.
        received.remove(0, headEnd + 4 + length);
        return request;
    }

    // False once nothing more is to be read on the connection.
    static bool answer(QTcpSocket* socket, const Answer& answer) {
        // Dripping takes precedence over `then`, which is not looked at here. Three bytes at 100
        // ms go out at about 100, 200 and 300 ms; the tick after them stops the timer, and the
        // connection stays open.
        if (!answer.dripped.isEmpty()) {
            QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
            socket->write(answer.bytes);
            // A child of the socket, so the dripping ends with it if the peer leaves early.
            auto* timer = new QTimer(socket);
            QObject::connect(timer, &QTimer::timeout, socket,
                             [socket, timer, bytes = answer.dripped, sent = 0]() mutable {
                                 if (sent < bytes.size())
                                     socket->write(bytes.sliced(sent++, 1));
                                 else
                                     timer->stop();
                             });
            timer->start(answer.drip);
            return false;
        }
        socket->write(answer.bytes);
        switch (answer.then) {
        case Then::Keep:
            return true;
        case Then::Close:
            socket->disconnectFromHost();
            return false;
        case Then::Reset:
            reset(socket);
            return false;
        case Then::Hold:
            // Nothing reads the socket from here on, but it is not closed from this side.
            QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
            return false;
        }
        return false;
    }
};

RawServer::RawServer(Script script, Transport transport)
    : _state(new State{std::move(script), transport, {}, {}, 0, 0}) {
    if (transport == Transport::Tls) {
        auto server = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(identity().certificate));
        configuration.setPrivateKey(QSslKey(identity().key, QSsl::Rsa));
        server->setSslConfiguration(configuration);
        _state->server = std::move(server);
    } else {
        _state->server = std::make_unique<QTcpServer>();
    }
    // A TLS connection is pending once its handshake is done.
    QObject::connect(_state->server.get(), &QTcpServer::pendingConnectionAvailable, _state->server.get(),
                     [state = _state.get()] { state->accept(); });
    // No port is named, so the system picks a free one, which url() reads back from the server.
    if (!_state->server->listen(QHostAddress::LocalHost))
        throw std::runtime_error("No free port");
}

// Defined here, where State is a complete type, as its unique_ptr needs for deletion.
RawServer::~RawServer() = default;

QString RawServer::url() const {
    return QString("%1://127.0.0.1:%2")
        .arg(_state->transport == Transport::Tls ? "https" : "http")
        .arg(_state->server->serverPort());
}

int RawServer::connections() const {
    return _state->connections;
}

int RawServer::openConnections() const {
    return _state->open;
}

const QList<RawServer::Request>& RawServer::requests() const {
    return _state->requests;
}

QByteArray RawServer::certificate() {
    return identity().certificate;
}

QByteArray RawServer::ok(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray RawServer::Request::target() const {
    // "GET /a?b=1 HTTP/1.1" gives "/a?b=1". The maximum keeps first() from being given -1 when the
    // head has no line break.
    return head.first(std::max<qsizetype>(head.indexOf("\r\n"), 0)).split(' ').value(1);
}

QByteArray RawServer::Request::header(const QByteArray& name) const {
    // Skips the request line. Splitting at "\n" leaves a "\r" at the end of lines, which trimmed()
    // takes off; if a name comes twice, the first one counts.
    for (const QByteArray& line : head.split('\n').mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).compare(name, Qt::CaseInsensitive) == 0)
            return line.sliced(colon + 1).trimmed();
    }
    return {};
}
