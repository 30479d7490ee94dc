#pragma once

#include <QString>

#include <chrono>
#include <memory>

// Answers every request with a body that never ends, in one of the shapes a body can take, as fast as the peer takes
// it or one piece at a time. It serves each connection on a thread of its own until the peer goes or it is destroyed.
class FloodServer {
public:
    enum class Shape {
        Chunked,     // chunks of 1 MiB
        Gzip,        // chunked too, and a gzip stream of zeros that inflates a thousandfold
        Announced,   // a length of 1 TiB
        Unannounced, // no length: the body ends when the connection does
    };

    explicit FloodServer(Shape shape, std::chrono::microseconds pause = {});
    FloodServer(const FloodServer&) = delete;
    FloodServer& operator=(const FloodServer&) = delete;
    ~FloodServer();

    QString url() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
