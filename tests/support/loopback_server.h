#pragma once

#include <QString>

#include <httplib.h>

#include <future>

// An HTTP server on a free port of this machine, running on threads of its own until it is destroyed.
class LoopbackServer {
public:
    // `addRoutes` gets the server before it starts.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes) {
        addRoutes(_server);
        _server.new_task_queue = [] { return new httplib::ThreadPool(Threads); };
        _server.set_keep_alive_max_count(1).set_keep_alive_timeout(1).set_tcp_nodelay(true);

        int listening = -1;
        _server.set_socket_options([&listening](int socket) { listening = socket; });
        _port = _server.bind_to_any_port("127.0.0.1");
        _server.set_socket_options(nullptr);
        if (_port < 0)
            throw std::runtime_error("No free port");
        // The library's backlog of five would stall a burst of downloads for a second.
        listen(listening, SOMAXCONN);

        _listener = std::jthread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) // stop() has no effect before that
            std::this_thread::yield();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        _end.set_value();
        _server.stop();
    }

    QString url() const { return "http://127.0.0.1:" + QString::number(_port); }

    // For a handler: holds its answer back that long, or until the server is destroyed.
    void holdBack(std::chrono::milliseconds time) const { std::shared_future(_ended).wait_for(time); }

private:
    // An answer that is held back keeps its thread.
    static constexpr int Threads = 24;

    httplib::Server _server;
    int _port = 0;
    std::promise<void> _end;
    std::shared_future<void> _ended = _end.get_future();
    std::jthread _listener;
};
