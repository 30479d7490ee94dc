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

bool isSettled(const QPointer<QNetworkReply>& reply) {
    return !reply || reply->isFinished();
}

} // namespace

HttpRequest::Ptr HttpRequest::get(const QString& url, const HttpHeaders& headers) {
    return Ptr(new HttpRequest(url, manager(downloads).get(makeRequest(url, headers))));
}

HttpRequest::Ptr HttpRequest::head(const QString& url) {
    return Ptr(new HttpRequest(url, manager(downloads).head(makeRequest(url, {}))));
}

HttpRequest::Ptr HttpRequest::post(const QString& url, const Form& form, const HttpHeaders& headers) {
    QNetworkRequest request = makeRequest(url, headers);
    request.setHeader(QNetworkRequest::ContentTypeHeader, form.contentType());
    return Ptr(new HttpRequest(url, manager(posts).post(request, form.body())));
}

Routine HttpRequest::finished(Ptr request) {
    while (!request->isDone())
        co_await nextFrame();
}

HttpRequest::HttpRequest(QString url, QNetworkReply* reply) : _url(std::move(url)), _reply(reply) {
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
    QObject::disconnect(reply, &QNetworkReply::finished, reply, nullptr);
    reply->abort();
    reply->deleteLater();
}

void HttpRequest::collect() {
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    reply->deleteLater();
    _done = true;
    _bytes = reply->isOpen() ? reply->readAll() : QByteArray();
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
