#pragma once

#include "platform/http/http_request.h"
#include "platform/time/clock.h"

// The one rule for a time-out of game time: 0 or less is none.
inline bool isOverdue(double start, float timeout) {
    return timeout > 0 && Clock::time() - start >= timeout;
}

// Looks at a transfer every 0.4 s of game time, until it is done or the waits add up to more than the time-out.
inline Routine pollTransfer(HttpRequest::Ptr request, float timeout) {
    constexpr float period = 0.4F;
    for (float timer = 0; !request->isDone() && timer <= timeout; timer += period)
        co_await waitSeconds(period);
}
