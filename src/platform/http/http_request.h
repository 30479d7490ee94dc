#pragma once

#include "platform/http/curl_loop.h"
#include "platform/http/form.h"
#include "platform/time/routine.h"

#include <QDeadlineTimer>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <deque>
#include <memory>

class QEventLoop;
struct curl_slist;

using HttpHeaders = QMap<QString, QString>;

// One transfer, under way from its creation and polled for completion. It is aborted when nobody holds it any more.
// A body is taken on this thread as it arrives and may not grow past the bound given with the request, whatever its
// framing: the transfer then stops at once and fails with TooLarge, so that no server can make the game hold more
// than it expects. It asks for no content coding, which would multiply what a few bytes can become.
//
// Only a 2xx answer with its whole body succeeds: any other status, a redirect that is not followed, a body cut short
// or a connection reset is an error. Gets and heads follow up to five redirects, never to a less safe scheme, and the
// headers given with the request go to the origin it addressed only. Every transfer has deadlines of its own, beside
// whatever time-out its caller keeps, and connections and TLS sessions are kept between transfers to one server.
class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
public:
    using Ptr = std::shared_ptr<HttpRequest>;

    static constexpr auto TooLarge = "TooLarge";
    // The status lines, the header lines and their line ends, of every answer that a transfer gets, interim answers
    // and redirects included.
    static constexpr qint64 HeadLimit = 64 << 10;

    // Each ends the transfer with "TimeoutError".
    struct Deadlines {
        // To open the connection, its TLS handshake included.
        std::chrono::milliseconds connect{10'000};
        // With fewer bytes than one a second coming or going over this long, heads included, once the request goes.
        std::chrono::seconds stall{10};
        // For the whole transfer, from its first address to its last, however steadily a server drips.
        std::chrono::milliseconds whole{60'000};
    };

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

    // Transfers asked for from hold() on wait, unstarted, until release(), when they start in the order asked. The
    // transfer library is opened with the first transfer that starts, and would compete with the first screen for the
    // dynamic loader.
    static void hold();
    static void release();

    // For a stepped clock: gives each transfer that has not had its chance yet this much real time to finish.
    static void awaitNewTransfers(std::chrono::milliseconds patience);

    // For the transfers started from then on.
    static void setDeadlines(const Deadlines& deadlines);
    // Authorities in PEM trusted from then on in place of the system's, for a server of one's own.
    static void setTrustedCertificates(const QByteArray& pem);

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
    void begin();
    void open();
    // Sends the request to one address, the first or where a redirect leads.
    void hop(const QUrl& url);
    CurlLoop::Pool pool() const;
    static int requestGoes(void* request, char*, char*, int, int);
    // Bytes of every head and body that came and of the request that went.
    qint64 moved() const;
    void watchStall();
    static std::size_t receiveHead(char* data, std::size_t, std::size_t size, void* request);
    static std::size_t receiveBody(char* data, std::size_t, std::size_t size, void* request);
    bool headEnded();
    void ended(int code);
    bool followed();
    void collect(int status);
    void fail(const QString& error);
    void settle();
    void abort();

    QString _url;
    Outgoing _outgoing;
    qint64 _maxBytes;
    QUrl _at;
    int _redirects = 0;
    CurlLoop::Easy* _easy = nullptr;
    curl_slist* _sentHeaders = nullptr;
    // Why the transfer was stopped from one of its callbacks.
    QString _refusal;
    qint64 _headBytes = 0;
    qint64 _received = 0;
    QDeadlineTimer _deadline;
    std::chrono::seconds _stall{};
    // What moved() gave at each of the last looks, the oldest first.
    std::deque<qint64> _moves;
    std::unique_ptr<QTimer> _stallWatch;
    QByteArray _reason;
    QEventLoop* _waiter = nullptr;
    bool _done = false;
    QString _error;
    int _status = 0;
    HttpHeaders _headers;
    QByteArray _bytes;
};
