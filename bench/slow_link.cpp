/*
 * Measures how many round trips a post costs the game's HTTP client over a slow link, once by TCP
 * and once by TLS. The client posts to a SlowLink, which passes the bytes on to a RawServer and
 * back, each way after a delay. Both run on Qt's events in this process, so the link moves only
 * while events are processed. The posts follow one another, so a connection that is kept pays for
 * its opening once.
 */
#include "bench.h"

#include "platform/http/http_request.h"
#include "support/raw_server.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds RoundTrip = 100ms;
constexpr int Posts = 10;

// Stands between the game and a server as a link of that round trip would: what either side sends arrives half a
// round trip later, and a new connection's first bytes one round trip later still, as its handshake would make them.
class SlowLink {
public:
    explicit SlowLink(quint16 serverPort) {
        QObject::connect(&_listener, &QTcpServer::newConnection, &_listener, [this, serverPort] {
            while (QTcpSocket* game = _listener.nextPendingConnection()) {
                auto* server = new QTcpSocket(game);
                server->connectToHost(QHostAddress::LocalHost, serverPort);
                // A first post over TCP takes 150 ms there and 50 ms back, and a later one on the
                // same connection 100 ms. Ten posts then average 110 ms, or 1.1 round trips; with
                // a new connection for each it would be 2.
                carry(game, server, RoundTrip / 2 + RoundTrip);
                carry(server, game, RoundTrip / 2);
            }
        });
        if (!_listener.listen(QHostAddress::LocalHost))
            throw std::runtime_error("No free port for the link");
    }

    quint16 port() const { return _listener.serverPort(); }

private:
    // In order, each piece `delay` after it came, and the first one `firstDelay` after.
    static void carry(QTcpSocket* from, QTcpSocket* to, std::chrono::milliseconds firstDelay) {
        // Forever stands for nothing sent yet. Both handlers below hold copies of `send`, so the
        // two values are shared through pointers, and the close waits its turn behind the bytes.
        auto due = std::make_shared<QDeadlineTimer>(QDeadlineTimer::Forever);
        auto delay = std::make_shared<std::chrono::milliseconds>(firstDelay);
        const auto send = [to, due, delay](const std::function<void()>& what) {
            QDeadlineTimer at(*delay, Qt::PreciseTimer);
            *delay = RoundTrip / 2;
            // Keeps a piece from overtaking the one before: if the first comes at 0 ms and is due
            // at 150, one that comes at 10 would be due at 60 and is held until 150.
            if (!due->isForever() && at < *due)
                at = *due;
            *due = at;
            QTimer::singleShot(std::max<qint64>(at.remainingTime(), 0), Qt::PreciseTimer, to, what);
        };
        // The bytes are read when they arrive, not when they are due, so each piece keeps its own
        // delay. With `to` as the context, a pending piece is dropped if that socket is gone.
        QObject::connect(from, &QTcpSocket::readyRead, to,
                         [from, to, send] { send([to, bytes = from->readAll()] { to->write(bytes); }); });
        QObject::connect(from, &QTcpSocket::disconnected, to, [to, send] { send([to] { to->disconnectFromHost(); }); });
    }

    QTcpServer _listener;
};

double secondsPerPost(const QString& url) {
    QElapsedTimer elapsed;
    elapsed.start();
    for (int post = 0; post < Posts; ++post) {
        Form form;
        form.addField("idt", QString::number(post));
        const auto request = HttpRequest::post(url, form, 1 << 20);
        HttpRequest::awaitNewTransfers(10s);
        // The wait can also end by its time limit, so a post that is not done counts as a failure
        // too.
        if (!request->isDone() || !request->error().isEmpty())
            throw std::runtime_error("A post over the slow link failed: " + request->error().toStdString());
    }
    return double(elapsed.nsecsElapsed()) / 1e9 / Posts;
}

} // namespace

void measureSlowLink(Bench& bench) {
    HttpRequest::setTrustedCertificates(RawServer::certificate());
    for (const auto transport : {RawServer::Transport::Tcp, RawServer::Transport::Tls}) {
        const RawServer server([](const RawServer::Request&) { return RawServer::Answer{RawServer::ok("{}")}; },
                               transport);
        const SlowLink link(quint16(QUrl(server.url()).port()));
        QUrl url(server.url() + "/serveur.php");
        // Only the port changes, so the scheme still chooses between plain HTTP and TLS while the
        // bytes pass through the link.
        url.setPort(link.port());
        const double seconds = secondsPerPost(url.toString());
        // Converts 100 ms to 0.1 s, the unit of `seconds`: 0.11 s a post gives 1.1.
        const std::chrono::duration<double> roundTrip = RoundTrip;
        bench.report.add(QString("posts over a slow link, %1, against the round trip").arg(url.scheme()),
                         seconds / roundTrip.count(), 1.3, "times",
                         QString("%1 posts in a row, %2 ms each against %3 ms; %4 connection(s)")
                             .arg(Posts)
                             .arg(seconds * 1000, 0, 'f', 0)
                             .arg(RoundTrip.count())
                             .arg(server.connections()));
    }
}
