#include "server/web/guarded_server.h"

#include <arpa/inet.h>

namespace server {
namespace {

using Clock = Reception::Clock;

// Nothing that the reception takes is refused by the library's own parser.
static_assert(RequestFrame::longestLine <= CPPHTTPLIB_HEADER_MAX_LENGTH);
static_assert(RequestFrame::longestLine <= CPPHTTPLIB_REQUEST_URI_MAX_LENGTH);

std::string addressText(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = address.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(address).sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    inet_ntop(address.ss_family, raw, text, sizeof text);
    return text;
}

int portOf(const sockaddr_storage& address) {
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                               : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// The request as the reception judged it, and a connection that is written to only as far as it takes at once: the
// rest is left for the outbox to send, and so is the rest of a file once the peer has stopped taking bytes.
class ReceivedStream : public httplib::Stream, public RestTaker {
public:
    explicit ReceivedStream(const Reception::Arrival& arrival) : _arrival(arrival) {}

    bool is_readable() const override { return _next < _arrival.request.size(); }
    bool is_writable() const override { return true; }

    ssize_t read(char* data, size_t size) override {
        const std::size_t count = std::min(size, _arrival.request.size() - _next);
        std::copy_n(_arrival.request.data() + _next, count, data);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        std::size_t sent = 0;
        while (_unsent.empty() && sent < size) {
            const ssize_t count = send(_arrival.socket, data + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0)
                break;
            sent += static_cast<std::size_t>(count);
        }
        _unsent.append(data + sent, size - sent);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return _arrival.socket; }

    bool isHoldingBack() const override { return !_unsent.empty(); }
    void take(FileRest rest) override { _fileRest = std::move(rest); }

    // What the connection did not take at once, and what is left of a file.
    std::pair<std::string, std::optional<FileRest>> rest() && { return {std::move(_unsent), std::move(_fileRest)}; }

private:
    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (name(_arrival.socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = addressText(address);
            port = portOf(address);
        }
    }

    const Reception::Arrival& _arrival;
    std::size_t _next = 0;
    std::string _unsent;
    std::optional<FileRest> _fileRest;
};

// A peer who reset his connection before a worker took his request is passed over, as far as one look tells without
// waiting: a reset that has arrived leaves an error on the socket. One who has only ended his side of the connection,
// as some clients and proxies do once they have sent all, may still be reading and is answered like any other.
bool hasGone(const Reception::Arrival& arrival) {
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(arrival.socket, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error != 0)
        return true;
    char next = 0;
    const ssize_t peeked = recv(arrival.socket, &next, 1, MSG_PEEK | MSG_DONTWAIT);
    return peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

} // namespace

GuardedServer::GuardedServer() {
    for (std::size_t i = 0; i < workers; ++i)
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    _reception.emplace([this](Reception::Arrival& arrival) { return wait(arrival); }, _outbox);
}

GuardedServer::~GuardedServer() {
    _reception.reset();
    if (const socket_t listener = svr_sock_.exchange(INVALID_SOCKET); listener != INVALID_SOCKET)
        close(listener);
    for (std::jthread& worker : _workers)
        worker.request_stop();
    _workers.clear();
    for (const Reception::Arrival& arrival : _requests)
        close(arrival.socket);
}

void GuardedServer::serve() {
    _reception->listenOn(svr_sock_);
}

bool GuardedServer::wait(Reception::Arrival& arrival) {
    {
        const std::scoped_lock lock(_mutex);
        if (_requests.size() >= mostWaiting)
            return false;
        _requests.push_back(std::move(arrival));
    }
    _waiting.notify_one();
    return true;
}

void GuardedServer::work(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(_mutex);
        if (!_waiting.wait(lock, stop, [this] { return !_requests.empty(); }))
            return;
        Reception::Arrival arrival = std::move(_requests.front());
        _requests.pop_front();
        lock.unlock();
        serve(arrival);
    }
}

void GuardedServer::serve(Reception::Arrival& arrival) {
    if (Clock::now() > arrival.accepted + waitTime)
        return _outbox.refuse(arrival.socket, 503);
    if (hasGone(arrival)) {
        close(arrival.socket);
        return;
    }
    ReceivedStream stream(arrival);
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    auto [unsent, file] = std::move(stream).rest();
    _outbox.send(arrival.socket, std::move(unsent), arrival.accepted + exchangeTime, std::move(file));
}

} // namespace server
