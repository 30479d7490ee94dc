/*
 * Talks to the server over plain loopback sockets, so that a test decides on the exact bytes,
 * their length header and when sending ends. A request is put together as text, sent, and its
 * answer gathered until the server closes or falls silent, after which the status is read from the
 * text. A connection opened here belongs to the caller until answerOn closes it.
 */
#include "tests/server/raw_peer.h"

#include "server/catalogue/catalogue.h"

#include <arpa/inet.h>
#include <sys/socket.h>

int connectTo(const RunningServer& server, int receiveBuffer) {
    const int peer = socket(AF_INET, SOCK_STREAM, 0);
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0)
        setsockopt(peer, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The last colon is the one before the port, as the scheme has a colon too.
    address.sin_port = htons(std::stoi(server.url().substr(server.url().rfind(':') + 1)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot connect");
    return peer;
}

std::string answerTo(const RunningServer& server, const std::string& request, bool thenShutDown) {
    const int peer = connectTo(server);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(peer, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    for (std::size_t sent = 0; sent < request.size();) {
        // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error instead of a signal that would end the tests; the answer is
        // still read, as the server may have replied before closing.
        const ssize_t count = send(peer, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (count <= 0)
            break;
        sent += static_cast<std::size_t>(count);
    }
    if (thenShutDown)
        shutdown(peer, SHUT_WR);
    return answerOn(peer);
}

std::string answerOn(int peer) {
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    char part[4096];
    // Ends at 0 when the server closes and at -1 on an error or a wait of ten seconds, keeping
    // what has arrived.
    for (ssize_t count = 0; (count = recv(peer, part, sizeof part, 0)) > 0;)
        answer.append(part, static_cast<std::size_t>(count));
    close(peer);
    return answer;
}

int statusSoFar(int peer) {
    // The zeroed last byte ends the text, and with nothing received it is empty and gives 0.
    char start[64] = {};
    recv(peer, start, sizeof start - 1, MSG_PEEK | MSG_DONTWAIT);
    return statusIn(start);
}

int statusIn(const std::string& answer) {
    for (std::size_t start = 0; answer.compare(start, 9, "HTTP/1.1 ") == 0 && answer.size() >= start + 12;) {
        const int status = std::stoi(answer.substr(start + 9, 3));
        const std::size_t end = answer.find("\r\n\r\n", start);
        if (status >= 200 || end == std::string::npos)
            return status;
        // Steps over an interim answer: after "HTTP/1.1 100 Continue" the blank line is found at
        // 21, so the next status line is read from 25.
        start = end + 4;
    }
    return 0;
}

// The headers must end in their own line break, as lengthOf's does; no length is added here.
std::string postWith(const std::string& headers, const std::string& body, const std::string& path) {
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           headers + "\r\n" + body;
}

std::string lengthOf(const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n";
}

std::string excerptPath() {
    const server::Catalogue catalogue(LEITMOTIF_CATALOGUE);
    return "/musiques/mp3_80/" + catalogue.playlists().front().tracks.front()->id + ".mp3";
}
