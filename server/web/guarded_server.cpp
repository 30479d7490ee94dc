#include "server/web/guarded_server.h"

#include <arpa/inet.h>
#include <poll.h>

namespace server {
namespace {

using Clock = Reception::Clock;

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

// A request that has arrived whole, and a connection whose writes end at a deadline.
class ReceivedStream : public httplib::Stream {
public:
    explicit ReceivedStream(const Reception::Arrival& arrival)
        : _arrival(arrival), _writesEnd(arrival.accepted + GuardedServer::exchangeTime) {}

    bool is_readable() const override { return _next < _arrival.request.size(); }
    bool is_writable() const override { return waitForRoom(); }

    ssize_t read(char* data, size_t size) override {
        const std::size_t count = std::min(size, _arrival.request.size() - _next);
        std::copy_n(_arrival.request.data() + _next, count, data);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        for (;;) {
            if (!waitForRoom())
                return -1;
            const ssize_t sent = send(_arrival.socket, data, size, MSG_NOSIGNAL);
            if (sent >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return _arrival.socket; }

private:
    bool waitForRoom() const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(_writesEnd - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd watched{.fd = _arrival.socket, .events = POLLOUT, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            if (ready >= 0 || errno != EINTR)
                return ready > 0;
        }
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (name(_arrival.socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = addressText(address);
            port = portOf(address);
        }
    }

    const Reception::Arrival& _arrival;
    Clock::time_point _writesEnd;
    std::size_t _next = 0;
};

} // namespace

GuardedServer::GuardedServer() {
    for (std::size_t i = 0; i < workers; ++i)
        _workers.emplace_back([this](const std::stop_token& stop) { work(stop); });
    _reception.emplace([this](Reception::Arrival& arrival) { return wait(arrival); });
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
    {
        ReceivedStream stream(arrival);
        bool closed = false;
        process_request(stream, true, closed, nullptr);
    }
    shutdown(arrival.socket, SHUT_RDWR);
    close(arrival.socket);
}

} // namespace server
