#pragma once

#include "server/web/file_rest.h"

#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

// Takes over every connection once its answer is made, on one thread, so that a peer who reads slowly or not at all
// holds no worker. It sends what the peer has not taken yet, and then the rest of a file read a piece at a time, until
// a deadline; then it shuts the connection for
// writing and reads what the peer may still send until he ends it, for a moment at most, since closing a connection
// with unread bytes resets it and may lose the answer before he has read it. At most `mostConnections` and
// `mostBytes` of unsent answers are held, whatever the size of the files still to be read: more make the oldest give
// way.
class Outbox {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::seconds lingerTime{2};
    static constexpr std::size_t mostConnections = 512;
    static constexpr std::size_t mostBytes = 64 * 1024 * 1024;

    Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;
    ~Outbox(); // closes every connection that it holds

    // From any thread: the socket is the outbox's from now on. What is left of a file follows the rest.
    void send(int socket, std::string rest, Clock::time_point deadline, std::optional<FileRest> file = {});
    // A short answer that ends the connection, for a request that is not run.
    void refuse(int socket, int status);

private:
    struct Leaving {
        std::uint64_t id; // epoll's tag
        int socket;
        std::string rest;
        std::size_t sent;
        std::optional<FileRest> file;
        Clock::time_point deadline;
        bool draining; // all sent, and shut for writing
    };
    using Connections = std::list<Leaving>;

    void run(const std::stop_token& stop);
    void takeHandedOver();
    void advance(Connections::iterator leaving);
    enum class Sending { done, waiting, failed };
    Sending sendFile(Leaving& leaving);
    void close(Connections::iterator leaving);

    std::mutex _mutex;
    std::vector<Leaving> _handedOver;
    int _epoll;
    int _wake;
    Connections _leaving; // oldest first
    std::unordered_map<std::uint64_t, Connections::iterator> _byId;
    std::size_t _bytes = 0;
    std::vector<char> _piece;  // of a file, read again for as much as the peer did not take
    std::uint64_t _lastId = 0; // 0 tags the wake-up
    std::jthread _thread;
};

} // namespace server
