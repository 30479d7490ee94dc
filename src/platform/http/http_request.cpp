#include "platform/http/http_request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSslSocket>
#include <QTimer>

#include <array>

namespace {

// What the socket takes from the system before the game has read it. Past it, the system holds the rest and the
// sender waits: it is this bound that keeps a sender faster than the game from filling memory anywhere.
constexpr qint64 SocketBuffer = 64 << 10;
constexpr int MostRedirects = 5;

std::vector<std::weak_ptr<HttpRequest>> newTransfers;

QString errorName(QAbstractSocket::SocketError error) {
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return "ConnectionRefusedError";
    case QAbstractSocket::RemoteHostClosedError:
        return "RemoteHostClosedError";
    case QAbstractSocket::HostNotFoundError:
        return "HostNotFoundError";
    case QAbstractSocket::SocketTimeoutError:
        return "TimeoutError";
    case QAbstractSocket::SslHandshakeFailedError:
        return "SslHandshakeFailedError";
    default:
        return "UnknownNetworkError";
    }
}

// Servers supply addresses, and no other scheme is fetched.
bool isFetched(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// A header line holds no line break, whatever a value brought.
QByteArray headerLine(const QString& name, const QString& value) {
    QByteArray line = name.toUtf8() + ": " + value.toUtf8();
    line.replace('\r', ' ').replace('\n', ' ');
    return line + "\r\n";
}

} // namespace

HttpRequest::Ptr HttpRequest::get(const QString& url, qint64 maxBytes, const HttpHeaders& headers) {
    return start(url, {.method = "GET", .url = QUrl(url), .headers = headers, .contentType = {}, .body = {}}, maxBytes);
}

HttpRequest::Ptr HttpRequest::head(const QString& url) {
    return start(url, {.method = "HEAD", .url = QUrl(url), .headers = {}, .contentType = {}, .body = {}}, 0);
}

HttpRequest::Ptr HttpRequest::post(const QString& url, const Form& form, qint64 maxBytes, const HttpHeaders& headers) {
    return start(url,
                 {.method = "POST",
                  .url = QUrl(url),
                  .headers = headers,
                  .contentType = form.contentType(),
                  .body = form.body()},
                 maxBytes);
}

HttpRequest::Ptr HttpRequest::start(const QString& url, Outgoing outgoing, qint64 maxBytes) {
    Ptr request(new HttpRequest(url, std::move(outgoing), maxBytes));
    request->open();
    std::erase_if(newTransfers, [](const auto& transfer) {
        const Ptr held = transfer.lock();
        return !held || held->isDone();
    });
    newTransfers.emplace_back(request);
    return request;
}

Routine HttpRequest::finished(Ptr request) {
    while (!request->isDone())
        co_await nextFrame();
}

HttpRequest::HttpRequest(QString url, Outgoing outgoing, qint64 maxBytes)
    : _url(std::move(url)), _outgoing(std::move(outgoing)), _maxBytes(std::max<qint64>(maxBytes, 0)) {}

HttpRequest::~HttpRequest() {
    abort();
}

void HttpRequest::open() {
    const QUrl& url = _outgoing.url;
    if (!isFetched(url))
        return fail("ProtocolUnknownError");
    const bool secure = url.scheme() == "https";
    // Whatever is still open when the game ends goes with it.
    QObject* application = QCoreApplication::instance();
    QTcpSocket* socket = secure ? new QSslSocket(application) : new QTcpSocket(application);
    _socket = socket;
    _reader.emplace(_maxBytes, _outgoing.method == "HEAD");
    socket->setReadBufferSize(SocketBuffer);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this] { receive(); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { closed(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, socket, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            closed();
        else
            fail(errorName(error));
    });
    if (auto* tls = qobject_cast<QSslSocket*>(socket)) {
        QObject::connect(tls, &QSslSocket::encrypted, tls, [this] { send(); });
        tls->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        QObject::connect(socket, &QTcpSocket::connected, socket, [this] { send(); });
        socket->connectToHost(url.host(), quint16(url.port(80)));
    }
}

void HttpRequest::send() {
    const QUrl& url = _outgoing.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    const QByteArray host = url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();

    QByteArray message = _outgoing.method + ' ' + target + " HTTP/1.1\r\nHost: " + host +
                         "\r\nConnection: close\r\nAccept-Encoding: identity\r\n";
    for (auto header = _outgoing.headers.begin(); header != _outgoing.headers.end(); ++header)
        message += headerLine(header.key(), header.value());
    if (_outgoing.method == "POST")
        message += "Content-Type: " + _outgoing.contentType +
                   "\r\nContent-Length: " + QByteArray::number(_outgoing.body.size()) + "\r\n";
    message += "\r\n" + _outgoing.body;
    _socket->write(message);
}

void HttpRequest::receive() {
    // Transfers are read one after the other on this thread, so one piece serves them all.
    static std::array<char, SocketBuffer> piece;
    while (_socket && !_done && _socket->bytesAvailable() > 0) {
        const qint64 read = _socket->read(piece.data(), piece.size());
        if (read <= 0)
            return;
        switch (_reader->read(QByteArrayView(piece.data(), read))) {
        case ResponseReader::State::Reading:
            break;
        case ResponseReader::State::Done:
            return collect();
        case ResponseReader::State::TooLarge:
            return fail(TooLarge);
        case ResponseReader::State::Malformed:
        case ResponseReader::State::CutShort:
            return fail("ProtocolFailure");
        }
    }
}

void HttpRequest::closed() {
    receive();
    if (!_socket || _done)
        return;
    if (_reader->close() == ResponseReader::State::Done)
        collect();
    else
        fail(_reader->status() == 0 ? "RemoteHostClosedError" : "ProtocolFailure");
}

void HttpRequest::collect() {
    if (redirected())
        return;
    _status = _reader->status();
    const QByteArray reason = _reader->reason();
    const QString statusText = QString::number(_status) + ' ' + (reason.isEmpty() ? "-" : QString::fromUtf8(reason));
    for (const auto& [name, value] : _reader->headers())
        _headers[QString::fromLatin1(name).toUpper()] = QString::fromUtf8(value);
    _headers["STATUS"] = "HTTP/1.1 " + statusText;
    _bytes = _reader->takeBody();
    if (_status >= 400)
        _error = statusText;
    abort();
    settle();
}

// Downloads may be moved; a post or a move to a less safe scheme is not followed.
bool HttpRequest::redirected() {
    const int status = _reader->status();
    if ((status < 301 || status > 303) && status != 307 && status != 308)
        return false;
    if (_outgoing.method == "POST" || ++_redirects > MostRedirects)
        return false;
    QByteArray location;
    for (const auto& [name, value] : _reader->headers())
        if (name.compare("Location", Qt::CaseInsensitive) == 0)
            location = value;
    const QUrl next = _outgoing.url.resolved(QUrl::fromEncoded(location));
    if (location.isEmpty() || !isFetched(next) || (_outgoing.url.scheme() == "https" && next.scheme() != "https"))
        return false;
    abort();
    _outgoing.url = next;
    open();
    return true;
}

void HttpRequest::fail(const QString& error) {
    if (_done)
        return;
    abort();
    _error = error;
    _bytes = {};
    settle();
}

void HttpRequest::giveUp(const QString& reason) {
    fail(reason);
}

void HttpRequest::settle() {
    _done = true;
    _reader.reset();
    if (_waiter)
        _waiter->quit();
}

void HttpRequest::abort() {
    QTcpSocket* socket = std::exchange(_socket, nullptr);
    if (!socket)
        return;
    QObject::disconnect(socket, nullptr, socket, nullptr);
    socket->abort();
    socket->deleteLater();
}

void HttpRequest::awaitNewTransfers(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    for (const auto& transfer : std::exchange(newTransfers, {})) {
        const Ptr request = transfer.lock();
        if (!request || request->isDone() || deadline.hasExpired())
            continue;
        QEventLoop loop;
        request->_waiter = &loop;
        QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
        request->_waiter = nullptr;
    }
}
