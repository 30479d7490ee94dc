#include "server/web/reception.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t readSize = 64 * 1024;
constexpr int acceptedAtOnce = 64;
constexpr std::uint64_t listening = ~std::uint64_t{0};

} // namespace

Reception::Reception(Delivery deliver, Outbox& outbox)
    : _deliver(std::move(deliver)), _outbox(outbox), _epoll(epoll_create1(EPOLL_CLOEXEC)),
      _wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), _thread([this](const std::stop_token& stop) { run(stop); }) {
    epoll_event event{.events = EPOLLIN, .data = {.u64 = 0}};
    epoll_ctl(_epoll, EPOLL_CTL_ADD, _wake, &event);
}

Reception::~Reception() {
    _thread.request_stop();
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
    _thread.join();
    for (const Connection& connection : _open)
        close(connection.socket);
    close(_wake);
    close(_epoll);
}

void Reception::listenOn(int listener) {
    _listener = listener;
    int on = 1;
    ioctl(listener, FIONBIO, &on);
    epoll_event event{.events = EPOLLIN, .data = {.u64 = listening}};
    epoll_ctl(_epoll, EPOLL_CTL_ADD, listener, &event);
}

void Reception::run(const std::stop_token& stop) {
    epoll_event events[64];
    while (!stop.stop_requested()) {
        const int ready = epoll_wait(_epoll, events, std::size(events), waitTime());
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t tag = events[i].data.u64; // copied, as the kernel's events are packed
            if (tag == listening) {
                acceptWaiting();
            } else if (const auto found = _byId.find(tag); found != _byId.end()) {
                receive(found->second);
            }
        }
        while (!_open.empty() && Clock::now() >= _open.front().accepted + requestTime)
            drop(_open.begin(), 408);
        admitWhileThereIsRoom();
    }
}

int Reception::waitTime() const {
    if (_open.empty())
        return -1;
    Clock::time_point next = _open.front().accepted + requestTime;
    if (!_admitting)
        for (const Connection& connection : _open)
            next = std::min(next, stuckFrom(connection));
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// A burst of connections is taken a slice at a time, so that the requests that have arrived meanwhile are read.
void Reception::acceptWaiting() {
    for (int taken = 0; taken < acceptedAtOnce && makeRoom(); ++taken) {
        const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0)
            return;
        open(socket);
    }
}

void Reception::open(int socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const Clock::time_point now = Clock::now();
    _open.push_back({.id = ++_lastId, .socket = socket, .accepted = now, .moved = now, .received = {}, .frame = {}});
    _byId.emplace(_lastId, std::prev(_open.end()));
    epoll_event event{.events = EPOLLIN, .data = {.u64 = _lastId}};
    epoll_ctl(_epoll, EPOLL_CTL_ADD, socket, &event);
}

// A peer who stalls may open his connection again as soon as it is dropped, far faster than any client pauses: were
// a new connection always let in, whoever was still the longest would give way to him, an honest client among them.
// So room is made only from one that makes no progress, the first to have made none, and the new connections wait in
// the listener's queue meanwhile. What the chosen one has sent may have arrived since: it is read first, and gives way
// only if it still makes no progress.
bool Reception::makeRoom() {
    while (_open.size() >= mostConnections) {
        const auto stuck = std::ranges::min_element(_open, {}, &Reception::stuckFrom);
        if (stuckFrom(*stuck) > Clock::now())
            return false;
        const std::uint64_t id = stuck->id;
        receive(stuck);
        if (const auto still = _byId.find(id); still != _byId.end() && stuckFrom(*still->second) <= Clock::now())
            drop(still->second, 503);
    }
    return true;
}

void Reception::admitWhileThereIsRoom() {
    const int listener = _listener;
    if (listener < 0)
        return;
    const Clock::time_point now = Clock::now();
    const bool room = _open.size() < mostConnections ||
                      std::ranges::any_of(_open, [now](const Connection& open) { return stuckFrom(open) <= now; });
    if (room == _admitting)
        return;
    _admitting = room;
    epoll_event event{.events = EPOLLIN, .data = {.u64 = listening}};
    epoll_ctl(_epoll, room ? EPOLL_CTL_ADD : EPOLL_CTL_DEL, listener, &event);
}

// A peer who has sent nothing since his connection was accepted makes no progress from then on: a client sends his
// request as soon as he is connected, and what has arrived is read before anyone is judged. So a flood of idle
// connections gives way as fast as it comes, and never fills the listener's queue, where a client would wait.
Reception::Clock::time_point Reception::stuckFrom(const Connection& connection) {
    if (connection.received.empty())
        return connection.accepted;
    const std::chrono::milliseconds paced(connection.received.size() * 1000 / slowestRate);
    return std::min(connection.moved + stallTime, connection.accepted + std::max<Clock::duration>(stallTime, paced));
}

void Reception::receive(Connections::iterator connection) {
    std::string& received = connection->received;
    const std::size_t before = received.size();
    bool ended = false; // by the peer, who may still wait for the answer to all that he sent
    bool gone = false;  // a reset: nobody waits for an answer, and the socket will not say so again
    for (;;) {
        const std::size_t had = received.size();
        received.resize(had + readSize);
        const ssize_t count = recv(connection->socket, received.data() + had, readSize, 0);
        const int error = errno;
        received.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        ended = count == 0;
        gone = count < 0 && error != EAGAIN && error != EWOULDBLOCK && error != EINTR;
        if (ended || gone || (count < 0 && error != EINTR))
            break;
        // A whole request may sit in the buffer with more behind it: it is looked at as soon as it can be.
        if (received.size() > RequestFrame::longestHead)
            break;
    }
    if (gone)
        return drop(connection, 0);
    if (received.size() > before)
        connection->moved = Clock::now();
    const int verdict = connection->frame.examine(received);
    if (verdict == RequestFrame::incomplete && ended)
        return drop(connection, 0);
    if (verdict == RequestFrame::incomplete)
        return;
    if (verdict != RequestFrame::whole)
        return drop(connection, verdict);
    Arrival arrival{
        .socket = connection->socket, .request = connection->frame.judged(), .accepted = connection->accepted};
    forget(connection);
    if (!_deliver(arrival))
        _outbox.refuse(arrival.socket, 503);
}

void Reception::drop(Connections::iterator connection, int status) {
    const int socket = connection->socket;
    forget(connection);
    if (status != 0)
        _outbox.refuse(socket, status);
    else
        close(socket);
}

void Reception::forget(Connections::iterator connection) {
    epoll_ctl(_epoll, EPOLL_CTL_DEL, connection->socket, nullptr);
    _byId.erase(connection->id);
    _open.erase(connection);
}

} // namespace server
