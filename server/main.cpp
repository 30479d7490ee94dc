#include "server/game/game.h"
#include "server/web/guarded_server.h"
#include "server/web/routes.h"

#include <sys/stat.h>

#include <csignal>
#include <iostream>

namespace {

constexpr const char* loopback = "127.0.0.1";

// Returns the port.
int bindToLoopback(httplib::Server& http, int port) {
    // The library's default options would let two servers share a port without a word.
    int listener = -1;
    http.set_socket_options([&listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listener = socket;
    });
    const int bound = port == 0 ? http.bind_to_any_port(loopback) : http.bind_to_port(loopback, port) ? port : -1;
    http.set_socket_options(nullptr);
    if (bound < 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port));
    // Its backlog of five would make the game's bursts of downloads wait a second for a retransmission.
    listen(listener, SOMAXCONN);
    return bound;
}

// Threads started from here on inherit the mask, so that only sigwait() receives these signals.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// The folder holds credentials: only its owner may look in, and whatever the server makes in it is his alone. A folder
// left open by an earlier version is closed.
void keepPrivate(const std::filesystem::path& folder) {
    using std::filesystem::perms;
    umask(S_IRWXG | S_IRWXO);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, perms::owner_all);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            std::filesystem::permissions(entry.path(), perms::owner_read | perms::owner_write);
}

} // namespace

int main(int argc, char** argv) try {
    const server::Options options = server::parseOptions({argv + 1, argv + argc});
    const sigset_t stopSignals = blockStopSignals();
    keepPrivate(options.dataDir);
    server::Game game(options);

    server::GuardedServer http;
    server::addRoutes(http, game, options);
    const int port = bindToLoopback(http, options.port);

    http.serve();
    std::cout << "listening on http://" << loopback << ':' << port << '/' << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
