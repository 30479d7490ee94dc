#pragma once

#include <httplib.h>

#include <chrono>

namespace server {

// An HTTP server on which a slow peer cannot hold a worker for long: each connection has a deadline to send its
// request, headers and body as a whole, and another to take its answer, however often it sends or reads a byte.
class GuardedServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds requestTime{5};
    static constexpr std::chrono::seconds exchangeTime{30};
    // A few slow peers leave most of them free.
    static constexpr std::size_t workers = 64;

    GuardedServer();

private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace server
