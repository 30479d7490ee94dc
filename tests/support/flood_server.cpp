#include "support/flood_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t Piece = 1 << 20;
constexpr std::size_t SlowPiece = 16 << 10;
constexpr int PollMilliseconds = 50;

std::string chunk(const std::string& data) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

// A gzip header with the first mebibyte of zeros, and the bytes that each further mebibyte of zeros compresses to: a
// full flush makes them the same every time.
std::pair<std::string, std::string> gzipOfZeros() {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 9, Z_DEFAULT_STRATEGY);
    std::string zeros(Piece, '\0');
    const auto compress = [&] {
        std::string out(Piece, '\0');
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(zeros.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, Z_FULL_FLUSH);
        out.resize(out.size() - stream.avail_out);
        return out;
    };
    std::string first = compress();
    std::string steady = compress();
    deflateEnd(&stream);
    return {first, steady};
}

std::string repeated(const std::string& block, std::size_t size) {
    std::string out;
    while (out.size() + block.size() <= size)
        out += block;
    return out;
}

} // namespace

struct FloodServer::State {
    std::string head;
    std::string opening; // the first bytes of the body
    std::string piece;   // then these, again and again
    std::chrono::microseconds pause;
    int listening = -1;
    int port = 0;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::vector<std::jthread> connections;
    std::jthread acceptor;

    bool wait(int socket, short events) const {
        pollfd polled{socket, events, 0};
        while (!stopping) {
            const int ready = poll(&polled, 1, PollMilliseconds);
            if (ready > 0)
                return true;
            if (ready < 0 && errno != EINTR)
                return false;
        }
        return false;
    }

    bool send(int peer, const std::string& data) const {
        for (std::size_t sent = 0; sent < data.size();) {
            if (!wait(peer, POLLOUT))
                return false;
            const ssize_t written = ::send(peer, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            sent += std::size_t(written);
        }
        return true;
    }

    // The head, and as much of the body as it announces.
    bool readRequest(int peer) const {
        std::string received;
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        char buffer[64 << 10];
        while (headEnd == std::string::npos || received.size() < wanted) {
            if (received.size() > Piece || !wait(peer, POLLIN))
                return false;
            const ssize_t got = ::recv(peer, buffer, sizeof buffer, 0);
            if (got <= 0)
                return false;
            received.append(buffer, std::size_t(got));
            if (headEnd != std::string::npos)
                continue;
            headEnd = received.find("\r\n\r\n");
            if (headEnd == std::string::npos)
                continue;
            std::string lower = received.substr(0, headEnd);
            for (char& c : lower)
                c = char(std::tolower(static_cast<unsigned char>(c)));
            const std::size_t length = lower.find("\ncontent-length:");
            wanted = headEnd + 4 + (length == std::string::npos ? 0 : std::stoul(lower.substr(length + 16)));
        }
        return true;
    }

    void serve(int peer) const {
        if (readRequest(peer) && send(peer, head) && send(peer, opening))
            while (send(peer, piece))
                if (pause.count() > 0)
                    std::this_thread::sleep_for(pause);
        ::close(peer);
    }

    void accept() {
        while (wait(listening, POLLIN)) {
            const int peer = ::accept(listening, nullptr, nullptr);
            if (peer < 0)
                continue;
            const std::scoped_lock lock(mutex);
            connections.emplace_back([this, peer] { serve(peer); });
        }
    }
};

FloodServer::FloodServer(Shape shape, std::chrono::microseconds pause) : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.pause = pause;
    const std::string filler(pause.count() > 0 ? SlowPiece : Piece, 'x');
    const std::string chunked = "Transfer-Encoding: chunked\r\n";
    std::string fields;
    switch (shape) {
    case Shape::Chunked:
        fields = chunked;
        state.piece = chunk(filler);
        break;
    case Shape::Gzip: {
        const auto [first, steady] = gzipOfZeros();
        fields = "Content-Encoding: gzip\r\n" + chunked;
        state.opening = chunk(first);
        state.piece = chunk(repeated(steady, filler.size()));
        break;
    }
    case Shape::Announced:
        fields = "Content-Length: 1099511627776\r\n";
        state.piece = filler;
        break;
    case Shape::Unannounced:
        fields = "Connection: close\r\n";
        state.piece = filler;
        break;
    }
    state.head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n" + fields + "\r\n";

    state.listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (state.listening < 0 || bind(state.listening, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(state.listening, SOMAXCONN) != 0 ||
        getsockname(state.listening, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("No free port");
    state.port = ntohs(address.sin_port);
    state.acceptor = std::jthread([&state] { state.accept(); });
}

FloodServer::~FloodServer() {
    _state->stopping = true;
    _state->acceptor.join();
    const std::scoped_lock lock(_state->mutex);
    _state->connections.clear();
    ::close(_state->listening);
}

QString FloodServer::url() const {
    return "http://127.0.0.1:" + QString::number(_state->port);
}
