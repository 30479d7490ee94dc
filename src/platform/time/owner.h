#pragma once

#include <QPointer>

#include <concepts>
#include <memory>
#include <utility>

// A span of time that subscriptions, routines, tweens and callbacks can be tied to. Inherit it or hold one.
class Lifetime {
public:
    Lifetime() = default;
    // A copy is another object, so it has a life of its own.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() = default;

    // Ends everything tied so far. What is tied afterwards starts a new span.
    void endLifetime() { _token = std::make_shared<char>(); }

private:
    friend class Owner;
    std::shared_ptr<char> _token = std::make_shared<char>();
};

// A weak reference to whoever a piece of pending work belongs to: a Lifetime (every Component is one) or a QObject.
class Owner {
public:
    Owner(const Lifetime& lifetime) : _token(lifetime._token) {}

    template <class T>
    requires std::derived_from<T, Lifetime> || std::derived_from<T, QObject> Owner(const T* owner) {
        if constexpr (std::derived_from<T, Lifetime>)
            _token = static_cast<const Lifetime*>(owner)->_token;
        else
            _object = owner;
    }

    // For work that belongs to the whole run.
    static Owner app() {
        static const Lifetime run;
        return run;
    }

    bool alive() const { return !_token.expired() || !_object.isNull(); }

    bool operator==(const Owner& other) const {
        return !_token.owner_before(other._token) && !other._token.owner_before(_token) && _object == other._object;
    }

    // Wraps a completion callback so that it does nothing once the owner has gone.
    template <class F>
    auto guard(F callback) const {
        return [owner = *this, callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
            if (owner.alive())
                callback(std::forward<Args>(args)...);
        };
    }

private:
    std::weak_ptr<char> _token;
    QPointer<const QObject> _object;
};
