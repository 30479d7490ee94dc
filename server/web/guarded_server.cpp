#include "server/web/guarded_server.h"

#include <arpa/inet.h>
#include <poll.h>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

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

// A connection whose reads end at one deadline and whose writes end at another.
class DeadlineStream : public httplib::Stream {
public:
    explicit DeadlineStream(socket_t socket)
        : _socket(socket), _readsEnd(Clock::now() + GuardedServer::requestTime),
          _writesEnd(Clock::now() + GuardedServer::exchangeTime) {}

    bool is_readable() const override { return _next < _buffered || waitFor(POLLIN, _readsEnd); }
    bool is_writable() const override { return waitFor(POLLOUT, _writesEnd); }

    // The library reads a request line by line, a byte at a time: a buffer saves a call to the system for each.
    ssize_t read(char* data, size_t size) override {
        if (_next == _buffered) {
            if (!waitFor(POLLIN, _readsEnd))
                return -1;
            const ssize_t received = recv(_socket, _buffer, sizeof _buffer, 0);
            if (received <= 0)
                return received;
            _next = 0;
            _buffered = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, _buffered - _next);
        std::copy_n(_buffer + _next, count, data);
        _next += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, size_t size) override {
        return waitFor(POLLOUT, _writesEnd) ? send(_socket, data, size, MSG_NOSIGNAL) : -1;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool waitFor(short event, Clock::time_point deadline) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            pollfd watched{.fd = _socket, .events = event, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(left));
            if (ready >= 0 || errno != EINTR)
                return ready > 0;
        }
    }

    void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            ip = addressText(address);
            port = portOf(address);
        }
    }

    socket_t _socket;
    Clock::time_point _readsEnd;
    Clock::time_point _writesEnd;
    char _buffer[4096] = {};
    std::size_t _next = 0;
    std::size_t _buffered = 0;
};

} // namespace

GuardedServer::GuardedServer() {
    new_task_queue = [] { return new httplib::ThreadPool(workers); };
}

// Each connection carries one request, as an idle one would hold a worker.
bool GuardedServer::process_and_close_socket(socket_t socket) {
    bool served = false;
    {
        DeadlineStream stream(socket);
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
    }
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return served;
}

} // namespace server
