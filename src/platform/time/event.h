#pragma once

#include "platform/time/owner.h"

#include <algorithm>
#include <functional>
#include <vector>

using Action = std::function<void()>;

// Lets a listener be removed before its owner ends. Dropping the handle leaves the listener in place.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> cancelled) : _cancelled(std::move(cancelled)) {}

    void cancel() const {
        if (const auto cancelled = _cancelled.lock())
            *cancelled = true;
    }

private:
    std::weak_ptr<bool> _cancelled;
};

// A multicast event. Listeners run in the order they were added. During a raise, one that is added waits for the
// next raise, and one that is removed or whose owner ends is skipped. A listener may ignore all the arguments.
template <class... Args>
class Event {
public:
    template <class F>
    Subscription add(Owner owner, F callback) {
        return insert(std::move(owner), adapt(std::move(callback)), false);
    }

    // The listener is removed just before its first call.
    template <class F>
    Subscription once(Owner owner, F callback) {
        return insert(std::move(owner), adapt(std::move(callback)), true);
    }

    void remove(const Owner& owner) {
        for (const auto& listener : _listeners)
            listener->cancelled |= listener->owner == owner;
    }

    void clear() {
        for (const auto& listener : std::exchange(_listeners, {}))
            listener->cancelled = true;
    }

    bool hasListeners() const { return std::ranges::any_of(_listeners, &Listener::live); }

    void raise(const Args&... args) const {
        // The copy also keeps this loop valid when a listener destroys the event.
        for (const auto listeners = _listeners; const auto& listener : listeners) {
            if (!listener->live())
                continue;
            listener->cancelled = listener->once;
            listener->callback(args...);
        }
    }

private:
    using Callback = std::function<void(const Args&...)>;

    struct Listener {
        Owner owner;
        Callback callback;
        bool once = false;
        bool cancelled = false;

        bool live() const { return !cancelled && owner.alive(); }
    };

    template <class F>
    static Callback adapt(F callback) {
        if constexpr (std::invocable<F&, const Args&...>)
            return callback;
        else
            return [callback = std::move(callback)](const Args&...) mutable { callback(); };
    }

    Subscription insert(Owner owner, Callback callback, bool once) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->live(); });
        if (!callback)
            return {};
        const auto listener = std::make_shared<Listener>(Listener{std::move(owner), std::move(callback), once});
        _listeners.push_back(listener);
        return Subscription(std::shared_ptr<bool>(listener, &listener->cancelled));
    }

    std::vector<std::shared_ptr<Listener>> _listeners;
};
