#pragma once

#include <functional>

// The program's transfer engine: a multi handle of the HTTP library for posts and one for downloads, each a pool of
// connections that opens a few to a host at a time, as browsers do, and queues the rest of the transfers; a server's
// queue is then never flooded, and however many downloads wait, a post never waits behind them. One cache of TLS
// sessions serves both. They are driven from the Qt event loop of the main thread by a notifier for each of their
// sockets and one timer each. Nothing runs on another thread, so whatever pumps the event loop (the frame loop, or a
// test waiting on a local event loop) moves the transfers too.
namespace CurlLoop {

using Easy = void; // the library's easy handle, as its own header declares it
// Called on the main thread, outside any callback of the library, with the transfer's result code.
using Ended = std::function<void(int code)>;

enum class Pool { Posts, Downloads };

// The most connections that a pool opens to one host at once.
inline constexpr long PerHost = 6;
// The most that a pool keeps open once they are idle; the ones used least lately are closed first.
inline constexpr long KeptIdle = 12;

// The easy handle is the caller's and stays so; it is added to the pool until it ends or is removed.
void add(Easy* easy, Pool pool, Ended ended);
// Safe for a handle that has ended or was never added; `ended` is not called.
void remove(Easy* easy, Pool pool);
// The share handle that every easy handle should be given.
void* share();

} // namespace CurlLoop
