#pragma once

#include "server/web/outbox.h"
#include "server/web/request_frame.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

// Accepts connections and takes in requests on all of them at once, on one thread, until each is whole, so that a peer
// who sends slowly or not at all holds no worker. A connection has `requestTime` from its acceptance to send its
// request. Once `mostConnections` are open, a new one is taken only in place of one that makes no progress: silent
// since its acceptance, still for `stallTime`, or slower on average than `slowestRate` since its acceptance past its
// first `stallTime`. Until one does, new connections wait to be accepted, so that a client who pauses within his
// request keeps his place however fast peers who stall are opened again. What it hands on is only the request as judged
// by its frame; whatever it refuses leaves through the outbox with its status.
class Reception {
public:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        int socket;
        std::string request; // as judged
        Clock::time_point accepted;
    };
    // Takes a whole request, or refuses it at once by returning false.
    using Delivery = std::function<bool(Arrival&)>;

    static constexpr std::chrono::seconds requestTime{5};
    static constexpr std::size_t mostConnections = 128;
    // Well beyond the pauses of a client between the parts of his request, and short enough for those waiting to be
    // accepted while every place is held.
    static constexpr std::chrono::milliseconds stallTime{200};
    static constexpr std::size_t slowestRate = 4096; // bytes a second

    Reception(Delivery deliver, Outbox& outbox);
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;
    ~Reception(); // closes every connection that it holds

    // From any thread, once: a bound socket that listens.
    void listenOn(int listener);

private:
    struct Connection {
        std::uint64_t id; // epoll's tag: an event may come for a connection that an earlier one dropped
        int socket;
        Clock::time_point accepted;
        Clock::time_point moved; // when its latest bytes came
        std::string received;
        RequestFrame frame;
    };
    using Connections = std::list<Connection>;

    // From when the connection makes no progress, if it sends nothing more.
    static Clock::time_point stuckFrom(const Connection& connection);

    void run(const std::stop_token& stop);
    void acceptWaiting();
    void open(int socket);
    // Whether there is room for one more, once a connection that makes no progress has given way if need be.
    bool makeRoom();
    // New connections are accepted only while there is room, or some connection makes no progress.
    void admitWhileThereIsRoom();
    int waitTime() const; // in milliseconds, for epoll
    // Reads what has arrived, and hands over or refuses the request once that is known.
    void receive(Connections::iterator connection);
    // With a short answer of that status, or none for 0.
    void drop(Connections::iterator connection, int status);
    void forget(Connections::iterator connection);

    Delivery _deliver;
    Outbox& _outbox;
    int _epoll;
    int _wake;
    std::atomic<int> _listener = -1;
    bool _admitting = true;
    Connections _open; // oldest first
    std::unordered_map<std::uint64_t, Connections::iterator> _byId;
    std::uint64_t _lastId = 0; // 0 tags the wake-up, and `listening` the listener
    std::jthread _thread;
};

} // namespace server
