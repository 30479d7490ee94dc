#pragma once

#include "platform/data/json.h"
#include "platform/http/form.h"

#include <functional>

// Receives the whole response envelope.
using ResponseRouter = std::function<void(const Json& envelope)>;
using TransportErrorHandler = std::function<void(const QString& error)>;

// One request batch on its way to the game server, kept whole so that it can be posted again.
struct ServerPost {
    int counter = 0;
    QString label;
    Form form;
    ResponseRouter router;
    TransportErrorHandler onError;
    // The silent re-login whose login this is, counted from 1 in a run; 0 for any other post.
    int relogin = 0;
    // The silent re-logins that it has waited for.
    int relogins = 0;
};
