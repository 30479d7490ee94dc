/*
 * Sends one HTTP request and watches it each frame until it is done, overdue or disposed of, then
 * calls at most one of the three callbacks. The watch works on a copy of the client that shares
 * its Attempt, so Dispose() on the original still reaches it.
 */
#include "net/download/www_client.h"

#include "net/polling.h"

void WWWClient::Request() {
    const auto request =
        _form.isEmpty() ? HttpRequest::get(_url, MaxBytes, Headers) : HttpRequest::post(_url, _form, MaxBytes, Headers);
    _attempt = std::make_shared<Attempt>(Attempt{request});
    Routines::start(_host, watch(*this));
}

void WWWClient::Dispose() {
    if (_attempt)
        _attempt->disposed = true;
}

void WWWClient::Fail() const {
    if (OnFail && _attempt)
        OnFail(*_attempt->request);
}

Routine WWWClient::watch(WWWClient client) {
    Attempt& attempt = *client._attempt;
    const double start = Clock::time();
    while (!attempt.disposed && !attempt.request->isDone()) {
        if (isOverdue(start, client.Timeout)) {
            // With nobody to take over, the time-out is the attempt's failure.
            if (client.OnDisposed)
                attempt.disposed = true;
            else
                attempt.request->giveUp("Timeout");
        } else {
            co_await nextFrame();
        }
    }
    // Even a request that is done at once reports a frame later. A Dispose() during that frame
    // still wins over the result.
    co_await nextFrame();

    if (attempt.disposed) {
        if (client.OnDisposed)
            client.OnDisposed();
    } else if (!attempt.request->error().isEmpty()) {
        client.Fail();
    } else if (client.OnDone) {
        client.OnDone(*attempt.request);
    }
}
