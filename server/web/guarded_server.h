#pragma once

#include "server/web/library_pin.h"
#include "server/web/outbox.h"
#include "server/web/reception.h"

#include <condition_variable>
#include <deque>
#include <optional>

namespace server {

// An HTTP server that no peer can hold up for long. Each connection has `Reception::requestTime` from its acceptance to
// send its request, head and body, however often it sends a byte; meanwhile it holds no worker. A worker then takes the
// whole request, as the reception has judged it, unless it has waited `waitTime` or its peer has gone, and makes its
// answer; the outbox sends it until `exchangeTime` from the acceptance. Each connection carries one request.
class GuardedServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds exchangeTime{30};
    // The longest that the game waits for one answer.
    static constexpr std::chrono::seconds waitTime{10};
    static constexpr std::size_t workers = 32;
    // Whole requests that wait for a worker; more are refused at once.
    static constexpr std::size_t mostWaiting = 128;

    GuardedServer();
    ~GuardedServer() override;

    // Once bound, in place of the library's listen(), which would take connections on its own threads. Serves until
    // the server is destroyed.
    void serve();

private:
    bool wait(Reception::Arrival& arrival);
    void work(const std::stop_token& stop);
    void serve(Reception::Arrival& arrival);

    Outbox _outbox; // first, as the others hand it their connections until they end
    std::mutex _mutex;
    std::condition_variable_any _waiting;
    std::deque<Reception::Arrival> _requests;
    std::vector<std::jthread> _workers;
    std::optional<Reception> _reception;
};

} // namespace server
