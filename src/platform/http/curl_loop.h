#pragma once

#include <functional>

// The program's one transfer engine: a single multi handle of the HTTP library, so that every transfer draws on one
// pool of connections and one cache of TLS sessions, driven from the Qt event loop of the main thread by a notifier
// for each of its sockets and one timer. Nothing runs on another thread, so whatever pumps the event loop (the frame
// loop, or a test waiting on a local event loop) moves the transfers too.
namespace CurlLoop {

using Easy = void; // the library's easy handle, as its own header declares it
// Called on the main thread, outside any callback of the library, with the transfer's result code.
using Ended = std::function<void(int code)>;

// The easy handle is the caller's and stays so; it is added to the pool until it ends or is removed.
void add(Easy* easy, Ended ended);
// Safe for a handle that has ended or was never added; `ended` is not called.
void remove(Easy* easy);
// The share handle that every easy handle should be given.
void* share();

} // namespace CurlLoop
