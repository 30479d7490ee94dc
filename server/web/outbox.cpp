/*
 * One thread runs an epoll loop that owns each connection from hand-over to close. Other threads
 * only append to a list under the mutex and write to an eventfd, which brings the loop round to
 * take them in. From there a connection moves one way: its bytes in memory, then its file, then
 * the draining of what the peer still sends. A socket that would block sends control back to the
 * loop, and the next event resumes from the stored position. A failure, a passed deadline or a
 * lack of room closes the connection.
 */
#include "server/web/outbox.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <unistd.h>

#include <algorithm>
#include <map>

namespace server {
namespace {

// A peer who keeps sending while his connection ends is read this much at a time, so that others have their turn.
constexpr std::size_t drainedAtOnce = 64 * 1024;

// A status outside the table still gives a valid status line: 418 would become "HTTP/1.1 418
// Refused".
std::string refusal(int status) {
    static const std::map<int, const char*> reasons{{400, "Bad Request"},
                                                    {408, "Request Timeout"},
                                                    {411, "Length Required"},
                                                    {413, "Content Too Large"},
                                                    {414, "URI Too Long"},
                                                    {415, "Unsupported Media Type"},
                                                    {431, "Request Header Fields Too Large"},
                                                    {501, "Not Implemented"},
                                                    {503, "Service Unavailable"},
                                                    {505, "HTTP Version Not Supported"}};
    const auto reason = reasons.find(status);
    return "HTTP/1.1 " + std::to_string(status) + ' ' + (reason == reasons.end() ? "Refused" : reason->second) +
           "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

bool mustWait(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace

// The thread may already be waiting when the eventfd is added below, which epoll allows. `_thread`
// is declared last, so the other members exist before `run` uses them.
Outbox::Outbox()
    : _epoll(epoll_create1(EPOLL_CLOEXEC)), _wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), _piece(filePieceSize),
      _thread([this](const std::stop_token& stop) { run(stop); }) {
    epoll_event event{.events = EPOLLIN, .data = {.u64 = 0}};
    epoll_ctl(_epoll, EPOLL_CTL_ADD, _wake, &event);
}

// The write wakes a loop that may be waiting without a timeout. Only after the join may the lists
// be touched without the mutex, and both are closed, since some sockets may never have been taken
// in.
Outbox::~Outbox() {
    _thread.request_stop();
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
    _thread.join();
    for (const Leaving& leaving : _leaving)
        ::close(leaving.socket);
    for (const Leaving& leaving : _handedOver)
        ::close(leaving.socket);
    ::close(_wake);
    ::close(_epoll);
}

void Outbox::send(int socket, std::string rest, Clock::time_point deadline, std::optional<FileRest> file) {
    {
        // The mutex guards `_handedOver` alone; `_leaving`, `_byId` and `_bytes` belong to the
        // outbox's thread.
        const std::scoped_lock lock(_mutex);
        _handedOver.push_back({.id = 0,
                               .socket = socket,
                               .rest = std::move(rest),
                               .sent = 0,
                               .file = std::move(file),
                               .deadline = deadline,
                               .draining = false});
    }
    const std::uint64_t one = 1;
    write(_wake, &one, sizeof one);
}

void Outbox::refuse(int socket, int status) {
    send(socket, refusal(status), Clock::now() + lingerTime);
}

void Outbox::run(const std::stop_token& stop) {
    epoll_event events[64];
    while (!stop.stop_requested()) {
        int wait = -1;
        if (!_leaving.empty()) {
            // The list is ordered by arrival, not by deadline, and draining can shorten a
            // deadline, so all are searched.
            const Clock::time_point first = std::ranges::min(_leaving, {}, &Leaving::deadline).deadline;
            // Rounded up, so that 0.4 ms left waits 1 ms rather than spinning on timeouts of zero.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now());
            wait = static_cast<int>(std::max<std::int64_t>(0, left.count()));
        }
        const int ready = epoll_wait(_epoll, events, std::size(events), wait);
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t tag = events[i].data.u64; // copied, as the kernel's events are packed
            if (tag == 0) {
                std::uint64_t count = 0;
                // Reading resets the counter, which would otherwise keep waking the loop. It comes
                // before the list is taken, so a hand-over in between causes another wake-up and
                // is not missed.
                read(_wake, &count, sizeof count);
                takeHandedOver();
            } else if (const auto found = _byId.find(tag); found != _byId.end()) {
                // Looked up by id, since an earlier event of the same batch may have closed this
                // connection; ids, unlike descriptors, are not reused.
                advance(found->second);
            }
        }
        const Clock::time_point now = Clock::now();
        for (auto leaving = _leaving.begin(); leaving != _leaving.end();)
            if (const auto next = std::next(leaving); now >= leaving->deadline)
                close(std::exchange(leaving, next));
            else
                leaving = next;
    }
}

void Outbox::takeHandedOver() {
    std::vector<Leaving> taken;
    {
        const std::scoped_lock lock(_mutex);
        taken.swap(_handedOver);
    }
    for (Leaving& leaving : taken) {
        // Stops once nothing is held, so an answer larger than `mostBytes` is still accepted,
        // alone.
        while (!_leaving.empty() && (_leaving.size() >= mostConnections || _bytes + leaving.rest.size() > mostBytes))
            close(_leaving.begin());
        leaving.id = ++_lastId;
        _bytes += leaving.rest.size();
        const auto added = _leaving.insert(_leaving.end(), std::move(leaving));
        _byId.emplace(added->id, added);
        epoll_event event{.events = EPOLLOUT, .data = {.u64 = added->id}};
        epoll_ctl(_epoll, EPOLL_CTL_ADD, added->socket, &event);
        // This may close and erase the connection at once, so `added` must not be used afterwards.
        advance(added);
    }
}

void Outbox::advance(Connections::iterator leaving) {
    if (!leaving->draining) {
        while (leaving->sent < leaving->rest.size()) {
            const ssize_t count = ::send(leaving->socket, leaving->rest.data() + leaving->sent,
                                         leaving->rest.size() - leaving->sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count < 0 && errno == EINTR)
                continue;
            if (count < 0 && mustWait(errno))
                return;
            if (count <= 0)
                return close(leaving);
            leaving->sent += static_cast<std::size_t>(count);
        }
        // A partly sent answer counts in full until here. Emptying `rest` keeps `close` from
        // subtracting it a second time.
        _bytes -= leaving->rest.size();
        leaving->rest = {};
        leaving->sent = 0;
        if (const Sending file = sendFile(*leaving); file != Sending::done)
            return file == Sending::failed ? close(leaving) : void();
        leaving->draining = true;
        shutdown(leaving->socket, SHUT_WR);
        // Draining may bring the deadline forward but never extends it.
        leaving->deadline = std::min(leaving->deadline, Clock::now() + lingerTime);
        // Write events stop here: a socket with nothing to send could stay writable and wake the
        // loop without end.
        epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u64 = leaving->id}};
        epoll_ctl(_epoll, EPOLL_CTL_MOD, leaving->socket, &event);
    }
    char ignored[4096];
    // After 16 full reads of 4096 bytes the turn ends; epoll reports the socket again while bytes
    // remain.
    for (std::size_t drained = 0; drained < drainedAtOnce;) {
        const ssize_t count = recv(leaving->socket, ignored, sizeof ignored, MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && mustWait(errno))
            return;
        if (count <= 0)
            return close(leaving); // the peer has ended it, or reset it
        drained += static_cast<std::size_t>(count);
    }
}

Outbox::Sending Outbox::sendFile(Leaving& leaving) {
    for (FileRest* file = leaving.file ? &*leaving.file : nullptr; file && file->next < file->end;) {
        const std::size_t wanted =
            static_cast<std::size_t>(std::min<std::uint64_t>(file->end - file->next, _piece.size()));
        const ssize_t read = pread(file->file->descriptor(), _piece.data(), wanted, static_cast<off_t>(file->next));
        if (read <= 0)
            return Sending::failed; // the file has shrunk since its length was sent
        const ssize_t count =
            ::send(leaving.socket, _piece.data(), static_cast<std::size_t>(read), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && mustWait(errno))
            return Sending::waiting;
        if (count <= 0)
            return Sending::failed;
        // Only what the socket took counts: if 1000 bytes are read and 300 taken, the next read
        // starts 300 further on.
        file->next += static_cast<std::uint64_t>(count);
    }
    leaving.file.reset();
    return Sending::done;
}

void Outbox::close(Connections::iterator leaving) {
    // Deregistered while the descriptor is still open, and erased last, as the lines between read
    // from the entry.
    epoll_ctl(_epoll, EPOLL_CTL_DEL, leaving->socket, nullptr);
    ::close(leaving->socket);
    _bytes -= leaving->rest.size();
    _byId.erase(leaving->id);
    _leaving.erase(leaving);
}

} // namespace server
