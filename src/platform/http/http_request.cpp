#include "platform/http/http_request.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QTimer>

namespace {

// A manager opens six connections to a host, so posts have their own and never queue behind downloads.
QPointer<QNetworkAccessManager> posts;
QPointer<QNetworkAccessManager> downloads;

std::vector<QPointer<QNetworkReply>> newTransfers;

QNetworkAccessManager& manager(QPointer<QNetworkAccessManager>& slot) {
    if (!slot)
        slot = new QNetworkAccessManager(QCoreApplication::instance());
    return *slot;
}

QNetworkRequest makeRequest(const QString& address, const HttpHeaders& headers) {
    // Servers supply addresses, and the manager would just as well read local files.
    const QUrl url(address);
    QNetworkRequest request(url.scheme() == "http" || url.scheme() == "https" ? url : QUrl());
    for (auto header = headers.begin(); header != headers.end(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toUtf8());
    return request;
}

// What the manager keeps of a body that has not been read yet. It is read at every turn of the event loop, so this only
// bounds what one long frame lets pile up.
constexpr qint64 ReadBuffer = 1 << 20;

bool isSettled(const QPointer<QNetworkReply>& reply) {
    return !reply || reply->isFinished();
}

} // namespace

HttpRequest::Ptr HttpRequest::get(const QString& url, qint64 maxBytes, const HttpHeaders& headers) {
    return Ptr(new HttpRequest(url, manager(downloads).get(makeRequest(url, headers)), maxBytes));
}

HttpRequest::Ptr HttpRequest::head(const QString& url) {
    return Ptr(new HttpRequest(url, manager(downloads).head(makeRequest(url, {})), 0));
}

HttpRequest::Ptr HttpRequest::post(const QString& url, const Form& form, qint64 maxBytes, const HttpHeaders& headers) {
    QNetworkRequest request = makeRequest(url, headers);
    request.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType());
    return Ptr(new HttpRequest(url, manager(posts).post(request, form.body()), maxBytes));
}

Routine HttpRequest::finished(Ptr request) {
    while (!request->isDone())
        co_await nextFrame();
}

HttpRequest::HttpRequest(QString url, QNetworkReply* reply, qint64 maxBytes)
    : _url(std::move(url)), _reply(reply), _maxBytes(std::max<qint64>(maxBytes, 0)) {
    reply->setReadBufferSize(std::min(_maxBytes + 1, ReadBuffer));
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this] { refuseIfAnnouncedTooLarge(); });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this] { take(); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this] { collect(); });
    std::erase_if(newTransfers, isSettled);
    newTransfers.emplace_back(reply);
}

HttpRequest::~HttpRequest() {
    abort();
}

void HttpRequest::giveUp(const QString& reason) {
    if (_done)
        return;
    abort();
    _done = true;
    _error = reason;
}

void HttpRequest::abort() {
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    if (!reply)
        return;
    QObject::disconnect(reply, nullptr, reply, nullptr);
    reply->abort();
    reply->deleteLater();
}

bool HttpRequest::take() {
    if (!_reply || !_reply->isOpen())
        return true;
    if (_reply->bytesAvailable() > _maxBytes - _bytes.size()) {
        _bytes = {};
        giveUp(TooLarge);
        return false;
    }
    _bytes += _reply->readAll();
    return true;
}

void HttpRequest::refuseIfAnnouncedTooLarge() {
    bool announced = false;
    const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
    if (announced && length > _maxBytes && _reply->operation() != QNetworkAccessManager::HeadOperation)
        giveUp(TooLarge);
}

void HttpRequest::collect() {
    if (!take())
        return;
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    reply->deleteLater();
    _done = true;
    _status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();

    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QString statusText = QString::number(_status) + ' ' + (reason.isEmpty() ? "-" : reason);
    if (_status != 0) {
        for (const auto& [name, value] : reply->rawHeaderPairs())
            _headers[QString::fromLatin1(name).toUpper()] = QString::fromUtf8(value);
        _headers["STATUS"] = "HTTP/1.1 " + statusText;
    }
    if (_status >= 400)
        _error = statusText;
    else if (reply->error() != QNetworkReply::NoError)
        _error = QVariant::fromValue(reply->error()).toString();
}

void HttpRequest::clearCache() {
    for (const auto& existing : {posts, downloads}) {
        if (!existing)
            continue;
        existing->clearAccessCache();
        existing->setCookieJar(new QNetworkCookieJar);
    }
}

void HttpRequest::awaitNewTransfers(std::chrono::milliseconds patience) {
    const QDeadlineTimer deadline(patience);
    for (const auto& reply : std::exchange(newTransfers, {})) {
        if (isSettled(reply) || deadline.hasExpired())
            continue;
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(deadline.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}
