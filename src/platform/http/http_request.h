#pragma once

#include "platform/http/form.h"
#include "platform/http/response_reader.h"
#include "platform/time/routine.h"

#include <QMap>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <optional>

class QEventLoop;
class QTcpSocket;

using HttpHeaders = QMap<QString, QString>;

// One transfer, under way from its creation and polled for completion. It is aborted when nobody holds it any more.
// A body is read on this thread as it arrives, through a socket whose buffer is bounded, and may not grow past the
// bound given with the request, whatever its framing: the transfer then stops at once and fails with TooLarge, so
// that no server can make the game hold more than it expects. Each transfer has a connection of its own, closed with
// it, and asks for no content coding, which would multiply what a few bytes can become.
class HttpRequest {
public:
    using Ptr = std::shared_ptr<HttpRequest>;

    static constexpr auto TooLarge = "TooLarge";

    static Ptr get(const QString& url, qint64 maxBytes, const HttpHeaders& headers = {});
    static Ptr head(const QString& url);
    static Ptr post(const QString& url, const Form& form, qint64 maxBytes, const HttpHeaders& headers = {});

    // `co_await HttpRequest::finished(request)` looks once per frame.
    static Routine finished(Ptr request);

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    QString url() const { return _url; }
    bool isDone() const { return _done; }
    // Empty on success; an HTTP error status is an error. It never quotes the address.
    QString error() const { return _error; }
    // 0 without a response.
    int status() const { return _status; }
    // Names are in upper case; "STATUS" holds the status line. Empty without a response.
    const HttpHeaders& responseHeaders() const { return _headers; }
    const QByteArray& bytes() const { return _bytes; }
    QString text() const { return QString::fromUtf8(_bytes); }

    // Stops a transfer that is still under way, which then counts as done with this error.
    void giveUp(const QString& reason);

    // For a stepped clock: gives each transfer that has not had its chance yet this much real time to finish.
    static void awaitNewTransfers(std::chrono::milliseconds patience);

private:
    struct Outgoing {
        QByteArray method;
        QUrl url;
        HttpHeaders headers;
        QByteArray contentType;
        QByteArray body;
    };

    static Ptr start(const QString& url, Outgoing outgoing, qint64 maxBytes);
    HttpRequest(QString url, Outgoing outgoing, qint64 maxBytes);
    void open();
    void send();
    void receive();
    void closed();
    void collect();
    bool redirected();
    void fail(const QString& error);
    void settle();
    void abort();

    QString _url;
    Outgoing _outgoing;
    qint64 _maxBytes;
    int _redirects = 0;
    QPointer<QTcpSocket> _socket;
    std::optional<ResponseReader> _reader;
    QEventLoop* _waiter = nullptr;
    bool _done = false;
    QString _error;
    int _status = 0;
    HttpHeaders _headers;
    QByteArray _bytes;
};
