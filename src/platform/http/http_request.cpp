#include "platform/http/http_request.h"

#include "platform/http/http_library.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

using namespace std::chrono_literals;

constexpr int MostRedirects = 5;
// How often within its stall time a transfer is looked at.
constexpr int StallSteps = 10;

std::vector<std::weak_ptr<HttpRequest>> newTransfers;
bool holding = false;
std::vector<std::weak_ptr<HttpRequest>> heldTransfers;
HttpRequest::Deadlines deadlines;
QByteArray trustedCertificates;

QString errorName(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        return "ConnectionRefusedError";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "HostNotFoundError";
    case CURLE_OPERATION_TIMEDOUT:
        return "TimeoutError";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "SslHandshakeFailedError";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "ProtocolUnknownError";
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return "RemoteHostClosedError";
    case CURLE_FILESIZE_EXCEEDED:
        return HttpRequest::TooLarge;
    default:
        return "ProtocolFailure";
    }
}

// Servers supply addresses, and no other scheme is fetched.
bool isFetched(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool sameOrigin(const QUrl& one, const QUrl& other) {
    const auto port = [](const QUrl& url) { return url.port(url.scheme() == "https" ? 443 : 80); };
    return one.scheme() == other.scheme() && one.host() == other.host() && port(one) == port(other);
}

bool isRedirect(int status) {
    return (status >= 301 && status <= 303) || status == 307 || status == 308;
}

// A header line holds no line break, whatever a value brought.
QByteArray headerLine(const QString& name, const QString& value) {
    QByteArray line = name.toUtf8() + ": " + value.toUtf8();
    line.replace('\r', ' ').replace('\n', ' ');
    return line;
}

curl_header* responseHeader(CURL* easy, const char* name, std::size_t index = 0) {
    curl_header* header = nullptr;
    return curl().easy_header(easy, name, index, CURLH_HEADER, -1, &header) == CURLHE_OK ? header : nullptr;
}

// No length, or one decimal length however often it is given. Any other head could be read as two lengths, and the
// library reads it as one of them without a word: a shorter body would then pass for a whole one.
bool hasOneLength(CURL* easy) {
    std::optional<QByteArray> length;
    for (std::size_t index = 0; const curl_header* header = responseHeader(easy, "Content-Length", index); ++index)
        for (const QByteArray& listed : QByteArray(header->value).split(',')) {
            QByteArray digits = listed.trimmed();
            if (digits.isEmpty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
                return false;
            while (digits.size() > 1 && digits.front() == '0')
                digits.remove(0, 1);
            if (length && *length != digits)
                return false;
            length = digits;
        }
    return true;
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
    if (holding)
        heldTransfers.emplace_back(request);
    else
        request->begin();
    return request;
}

void HttpRequest::begin() {
    open();
    std::erase_if(newTransfers, [](const auto& transfer) {
        const Ptr held = transfer.lock();
        return !held || held->isDone();
    });
    newTransfers.emplace_back(shared_from_this());
}

void HttpRequest::hold() {
    holding = true;
}

void HttpRequest::release() {
    holding = false;
    for (const auto& transfer : std::exchange(heldTransfers, {}))
        if (const Ptr request = transfer.lock(); request && !request->isDone())
            request->begin();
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

void HttpRequest::setDeadlines(const Deadlines& given) {
    deadlines = given;
}

void HttpRequest::setTrustedCertificates(const QByteArray& pem) {
    trustedCertificates = pem;
}

void HttpRequest::open() {
    if (!isFetched(_outgoing.url))
        return fail("ProtocolUnknownError");
    _easy = curl().easy_init();
    if (!_easy)
        return fail("UnknownNetworkError");
    _deadline = QDeadlineTimer(deadlines.whole);
    _stall = deadlines.stall;
    HTTP_EASY_SET(_easy, CURLOPT_SHARE, CurlLoop::share());
    HTTP_EASY_SET(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    HTTP_EASY_SET(_easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    HTTP_EASY_SET(_easy, CURLOPT_NOSIGNAL, 1L);
    // The game talks to its servers directly, whatever the environment names as a proxy.
    HTTP_EASY_SET(_easy, CURLOPT_PROXY, "");
    // Redirects are followed here, one by one, so that the game's headers stay with the origin it addressed.
    HTTP_EASY_SET(_easy, CURLOPT_FOLLOWLOCATION, 0L);
    HTTP_EASY_SET(_easy, CURLOPT_HEADERFUNCTION, &HttpRequest::receiveHead);
    HTTP_EASY_SET(_easy, CURLOPT_HEADERDATA, this);
    HTTP_EASY_SET(_easy, CURLOPT_WRITEFUNCTION, &HttpRequest::receiveBody);
    HTTP_EASY_SET(_easy, CURLOPT_WRITEDATA, this);
    HTTP_EASY_SET(_easy, CURLOPT_PREREQFUNCTION, &HttpRequest::requestGoes);
    HTTP_EASY_SET(_easy, CURLOPT_PREREQDATA, this);
    // An announced length past the bound fails before any of the body is read.
    if (_maxBytes > 0)
        HTTP_EASY_SET(_easy, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(_maxBytes));
    HTTP_EASY_SET(_easy, CURLOPT_CONNECTTIMEOUT_MS, long(deadlines.connect.count()));
    HTTP_EASY_SET(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    HTTP_EASY_SET(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!trustedCertificates.isEmpty()) {
        curl_blob authorities{trustedCertificates.data(), std::size_t(trustedCertificates.size()), CURL_BLOB_COPY};
        HTTP_EASY_SET(_easy, CURLOPT_CAINFO_BLOB, &authorities);
    }
    if (_outgoing.method == "HEAD") {
        HTTP_EASY_SET(_easy, CURLOPT_NOBODY, 1L);
    } else if (_outgoing.method == "POST") {
        HTTP_EASY_SET(_easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(_outgoing.body.size()));
        HTTP_EASY_SET(_easy, CURLOPT_POSTFIELDS, _outgoing.body.constData());
    }
    hop(_outgoing.url);
}

CurlLoop::Pool HttpRequest::pool() const {
    return _outgoing.method == "POST" ? CurlLoop::Pool::Posts : CurlLoop::Pool::Downloads;
}

void HttpRequest::hop(const QUrl& url) {
    // The whole deadline is the transfer's, not each address's.
    if (_deadline.hasExpired())
        return fail("TimeoutError");
    HTTP_EASY_SET(_easy, CURLOPT_TIMEOUT_MS, long(std::max<qint64>(_deadline.remainingTime(), 1)));
    _at = url;
    _reason.clear();
    _bytes.clear();
    // No "Expect": a larger post would otherwise wait a second for an interim answer.
    curl_slist* headers = curl().slist_append(nullptr, "Accept-Encoding: identity");
    headers = curl().slist_append(headers, "Expect:");
    if (_outgoing.method == "POST")
        headers = curl().slist_append(headers, ("Content-Type: " + _outgoing.contentType).constData());
    if (sameOrigin(url, _outgoing.url))
        for (auto header = _outgoing.headers.begin(); header != _outgoing.headers.end(); ++header)
            headers = curl().slist_append(headers, headerLine(header.key(), header.value()).constData());
    HTTP_EASY_SET(_easy, CURLOPT_HTTPHEADER, headers);
    curl().slist_free_all(std::exchange(_sentHeaders, headers));
    HTTP_EASY_SET(_easy, CURLOPT_URL, url.toEncoded().constData());
    CurlLoop::add(_easy, pool(), [this](int code) { ended(code); });
}

// The request is about to go on a connection that is open: from now on, a stall is the server's.
int HttpRequest::requestGoes(void* self, char*, char*, int, int) {
    auto* request = static_cast<HttpRequest*>(self);
    request->_moves.assign(1, request->moved());
    if (!request->_stallWatch) {
        request->_stallWatch = std::make_unique<QTimer>();
        QObject::connect(request->_stallWatch.get(), &QTimer::timeout, [request] { request->watchStall(); });
    }
    request->_stallWatch->start(std::max(std::chrono::milliseconds(request->_stall) / StallSteps, 1ms));
    return CURL_PREREQFUNC_OK;
}

qint64 HttpRequest::moved() const {
    curl_off_t uploaded = 0;
    curl().easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    return _received + qint64(uploaded);
}

// Fewer bytes came and went over the last stall time than one a second: the whole of it is counted, heads included,
// and what a post sent at first counts no longer than it was moving.
void HttpRequest::watchStall() {
    _moves.push_back(moved());
    if (_moves.size() <= std::size_t(StallSteps))
        return;
    _moves.pop_front();
    const qint64 needed = std::max<qint64>(_stall.count(), 1);
    if (_moves.back() - _moves.front() < needed)
        fail("TimeoutError");
}

std::size_t HttpRequest::receiveHead(char* data, std::size_t, std::size_t size, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    request->_received += qint64(size);
    // Every head of the transfer counts, interim ones and those of its redirects.
    request->_headBytes += qint64(size);
    if (request->_headBytes > HeadLimit) {
        request->_refusal = TooLarge;
        return 0;
    }
    const QByteArrayView line(data, qsizetype(size));
    if (line.startsWith("HTTP/")) {
        // Each answer's own, interim ones included; the reason phrase may be missing.
        const QByteArray statusLine = line.trimmed().toByteArray();
        const qsizetype code = statusLine.indexOf(' ');
        const qsizetype reason = code < 0 ? -1 : statusLine.indexOf(' ', code + 1);
        request->_reason = reason < 0 ? QByteArray() : statusLine.sliced(reason + 1).trimmed();
    } else if (line.trimmed().isEmpty() && !request->headEnded()) {
        return 0;
    }
    return size;
}

// What neither the library nor anyone else can read one way only is refused once its head is known.
bool HttpRequest::headEnded() {
    long status = 0;
    curl().easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200)
        return true;
    const curl_header* length = responseHeader(_easy, "Content-Length");
    const curl_header* coding = responseHeader(_easy, "Transfer-Encoding");
    const bool chunked = coding && QByteArray(coding->value).toLower().contains("chunked");
    const bool bodiless = _outgoing.method == "HEAD" || status == 204 || status == 304;
    // Over TLS, a body that ends with its connection cannot be told from one that an attacker cut.
    if ((length && coding) || (_at.scheme() == "https" && !bodiless && !length && !chunked) || !hasOneLength(_easy)) {
        _refusal = "ProtocolFailure";
        return false;
    }
    return true;
}

std::size_t HttpRequest::receiveBody(char* data, std::size_t, std::size_t size, void* self) {
    auto* request = static_cast<HttpRequest*>(self);
    request->_received += qint64(size);
    QByteArray& bytes = request->_bytes;
    const qint64 bound = request->_maxBytes;
    if (qint64(size) > bound - bytes.size()) {
        request->_refusal = TooLarge;
        return 0;
    }
    // Grown as a list would be, but never past the bound.
    if (bytes.size() + qint64(size) > bytes.capacity())
        bytes.reserve(std::min(bound, std::max(2 * bytes.capacity(), bytes.size() + qint64(size))));
    bytes.append(data, qsizetype(size));
    return size;
}

void HttpRequest::ended(int code) {
    if (_stallWatch)
        _stallWatch->stop();
    if (!_refusal.isEmpty())
        return fail(_refusal);
    if (code != CURLE_OK)
        return fail(errorName(CURLcode(code)));
    long status = 0;
    curl().easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    if (isRedirect(int(status)) && followed())
        return;
    collect(int(status));
}

// Downloads may be moved; a post, a move to a less safe scheme or a sixth one is not followed, and is an error.
bool HttpRequest::followed() {
    if (_outgoing.method == "POST" || _redirects >= MostRedirects)
        return false;
    char* location = nullptr;
    curl().easy_getinfo(_easy, CURLINFO_REDIRECT_URL, &location);
    const QUrl next = location ? QUrl::fromEncoded(location) : QUrl();
    if (!isFetched(next) || (_at.scheme() == "https" && next.scheme() != "https"))
        return false;
    ++_redirects;
    hop(next);
    return true;
}

void HttpRequest::collect(int status) {
    _status = status;
    const QString statusText =
        QString::number(_status) + ' ' + (_reason.isEmpty() ? QString("-") : QString::fromUtf8(_reason));
    for (curl_header* header = nullptr; (header = curl().easy_nextheader(_easy, CURLH_HEADER, -1, header));)
        _headers[QString::fromLatin1(header->name).toUpper()] = QString::fromUtf8(header->value);
    _headers["STATUS"] = "HTTP/1.1 " + statusText;
    if (_status < 200 || _status > 299)
        _error = statusText;
    abort();
    settle();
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
    if (_waiter)
        _waiter->quit();
}

void HttpRequest::abort() {
    if (_stallWatch)
        _stallWatch->stop();
    if (_easy) {
        CurlLoop::remove(_easy, pool());
        curl().easy_cleanup(std::exchange(_easy, nullptr));
    }
    curl().slist_free_all(std::exchange(_sentHeaders, nullptr));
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
