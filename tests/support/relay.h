#pragma once

#include "platform/data/json.h"

#include <functional>
#include <memory>

// Stands between the game and a server and may tamper with what comes back.
class Relay {
public:
    struct Exchange {
        // A post's sub-request codes in order ("15,1,39"), or the path of anything else.
        QString name;
        bool isPost = false;
        // How many requests of that name came before.
        int repeat = 0;
        // A post's sub-requests and their parameters, as the game sent them.
        Json batch = Json::object();

        // Asks the server, and fills in its answer.
        std::function<void()> forward;
        int status = 200;
        QByteArray body = {};
        // How long the answer is held back, in real time.
        std::chrono::milliseconds delay{0};
    };
    using Handler = std::function<void(Exchange&)>;

    explicit Relay(const QString& serverUrl);
    ~Relay();

    QString url() const;

    // The handler runs on the relay's threads, one call at a time. Without one, everything is forwarded as it is.
    void setHandler(Handler handler);

private:
    struct State;
    std::unique_ptr<State> _state;
};
