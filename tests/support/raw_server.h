#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

// A server on this machine, over TCP or TLS, that answers each request with the very bytes a script wrote, and then
// does with the connection what the script said: so it can say what no well-behaved server would. It runs on the
// thread that made it and moves only while that thread's event loop runs, as the game's transfers do.
class RawServer {
public:
    enum class Then {
        Keep,  // the connection waits for the next request
        Close, // closed once the answer is out
        Reset, // reset once the answer is out
        Hold,  // open, and nothing more is read or said on it
    };
    struct Answer {
        QByteArray bytes;
        Then then = Then::Keep;
        // Then these, one byte at a time, `drip` apart.
        QByteArray dripped = {};
        std::chrono::milliseconds drip{0};
    };
    struct Request {
        // The request line and the header lines.
        QByteArray head;
        QByteArray body;
        // Connections are numbered from 0 in the order they were opened.
        int connection = 0;
        // How many requests came before it on its connection.
        int onConnection = 0;

        QByteArray target() const;
        // Empty when absent.
        QByteArray header(const QByteArray& name) const;
    };
    using Script = std::function<Answer(const Request&)>;
    enum class Transport { Tcp, Tls };

    explicit RawServer(Script script, Transport transport = Transport::Tcp);
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;
    ~RawServer();

    // "http://127.0.0.1:PORT", or https.
    QString url() const;
    int connections() const;
    // Those that neither side has closed yet, as far as this thread's event loop has seen.
    int openConnections() const;
    const QList<Request>& requests() const;

    // The self-signed certificate of every TLS server of this process, in PEM, for a client to trust.
    static QByteArray certificate();

    // "HTTP/1.1 200 OK", a length and the body.
    static QByteArray ok(const QByteArray& body);

private:
    struct State;
    std::unique_ptr<State> _state;
};
