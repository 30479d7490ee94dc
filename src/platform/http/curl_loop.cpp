#include "platform/http/curl_loop.h"

#include "platform/http/http_library.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <map>

namespace {

// What the library wants to hear of one socket: a notifier for each direction, made when first asked for.
struct Watch {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
};

// The TLS sessions that both pools share.
CURLSH* sessions() {
    static CURLSH* const share = [] {
        curl().global_init(CURL_GLOBAL_DEFAULT);
        CURLSH* made = curl().share_init();
        HTTP_SHARE_SET(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        return made;
    }();
    return share;
}

class Engine : public QObject {
public:
    // It goes with the application, and takes its sockets with it.
    Engine() : QObject(QCoreApplication::instance()) {
        sessions(); // which sets the library up
        _multi = curl().multi_init();
        HTTP_MULTI_SET(_multi, CURLMOPT_SOCKETFUNCTION, &Engine::onSocket);
        HTTP_MULTI_SET(_multi, CURLMOPT_SOCKETDATA, this);
        HTTP_MULTI_SET(_multi, CURLMOPT_TIMERFUNCTION, &Engine::onTimer);
        HTTP_MULTI_SET(_multi, CURLMOPT_TIMERDATA, this);
        HTTP_MULTI_SET(_multi, CURLMOPT_MAX_HOST_CONNECTIONS, CurlLoop::PerHost);
        HTTP_MULTI_SET(_multi, CURLMOPT_MAXCONNECTS, CurlLoop::KeptIdle);
        _timer.setSingleShot(true);
        // Deadlines of a second or less are the library's to keep, not rounded to the next tick.
        _timer.setTimerType(Qt::PreciseTimer);
        connect(&_timer, &QTimer::timeout, this, [this] { act(CURL_SOCKET_TIMEOUT, 0); });
    }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // A transfer that outlives the application still refers to the share, which is left for the process's end.
    ~Engine() override {
        for (const auto& transfer : _transfers)
            curl().multi_remove_handle(_multi, transfer.first);
        curl().multi_cleanup(_multi);
    }

    void add(CURL* easy, CurlLoop::Ended ended) {
        _transfers[easy] = std::move(ended);
        if (curl().multi_add_handle(_multi, easy) != CURLM_OK)
            finish(easy, CURLE_FAILED_INIT);
    }

    void remove(CURL* easy) {
        if (_transfers.erase(easy) > 0)
            curl().multi_remove_handle(_multi, easy);
    }

private:
    static int onSocket(CURL*, curl_socket_t socket, int what, void* engine, void*) {
        static_cast<Engine*>(engine)->watch(socket, what);
        return 0;
    }

    static int onTimer(CURLM*, long milliseconds, void* engine) {
        QTimer& timer = static_cast<Engine*>(engine)->_timer;
        if (milliseconds < 0)
            timer.stop();
        else
            timer.start(int(std::min<long>(milliseconds, std::numeric_limits<int>::max())));
        return 0;
    }

    void watch(curl_socket_t socket, int what) {
        if (what == CURL_POLL_REMOVE)
            return forget(socket);
        Watch& watch = _watches[socket];
        listen(watch.read, socket, QSocketNotifier::Read, (what & CURL_POLL_IN) != 0);
        listen(watch.write, socket, QSocketNotifier::Write, (what & CURL_POLL_OUT) != 0);
    }

    void listen(QSocketNotifier*& notifier, curl_socket_t socket, QSocketNotifier::Type type, bool wanted) {
        if (!notifier && wanted) {
            notifier = new QSocketNotifier(socket, type, this);
            const int event = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(notifier, &QSocketNotifier::activated, this, [this, socket, event] { act(socket, event); });
        }
        if (notifier)
            notifier->setEnabled(wanted);
    }

    // The socket may be the one whose notifier is speaking now, so the notifiers go on a later turn.
    void forget(curl_socket_t socket) {
        const auto found = _watches.find(socket);
        if (found == _watches.end())
            return;
        for (QSocketNotifier* notifier : {found->second.read, found->second.write})
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        _watches.erase(found);
    }

    void act(curl_socket_t socket, int event) {
        int running = 0;
        curl().multi_socket_action(_multi, socket, event, &running);
        int left = 0;
        while (const CURLMsg* message = curl().multi_info_read(_multi, &left))
            if (message->msg == CURLMSG_DONE)
                finish(message->easy_handle, message->data.result); // the message is gone once its handle is
    }

    // Called outside the library's callbacks, so that `ended` may add the handle again.
    void finish(CURL* easy, CURLcode code) {
        curl().multi_remove_handle(_multi, easy);
        const auto found = _transfers.find(easy);
        if (found == _transfers.end())
            return;
        const CurlLoop::Ended ended = std::move(found->second);
        _transfers.erase(found);
        ended(code);
    }

    CURLM* _multi = nullptr;
    QTimer _timer;
    std::map<curl_socket_t, Watch> _watches;
    std::map<CURL*, CurlLoop::Ended> _transfers;
};

QPointer<Engine> running[2];

QPointer<Engine>& of(CurlLoop::Pool pool) {
    return running[pool == CurlLoop::Pool::Posts ? 0 : 1];
}

} // namespace

void CurlLoop::add(Easy* easy, Pool pool, Ended ended) {
    QPointer<Engine>& engine = of(pool);
    if (!engine)
        engine = new Engine;
    engine->add(easy, std::move(ended));
}

void CurlLoop::remove(Easy* easy, Pool pool) {
    // After the application, nothing is left to remove it from.
    if (const QPointer<Engine>& engine = of(pool))
        engine->remove(easy);
}

void* CurlLoop::share() {
    return sessions();
}
