#pragma once

#include "platform/scene/properties.h"
#include "platform/time/routine.h"

#include <QHash>
#include <QQmlComponent>
#include <QQmlParserStatus>
#include <QQuickItem>

// Behaviour attached to a scene object: the item that it is declared in. It is active while that item is visible.
// docs/architecture.md gives the order of the callbacks.
class Component : public QObject, public QQmlParserStatus, public Lifetime {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    explicit Component(QObject* parent = nullptr);
    ~Component() override;

    QQuickItem* object() const { return qobject_cast<QQuickItem*>(parent()); }
    bool isActive() const { return _active; }
    bool isDestroyed() const { return _destroyed; }

    // As an Owner, `this` lasts until the component is destroyed; whileActive() ends sooner, at its next deactivation.
    Owner whileActive() const { return _activeSpan; }

    // Listens until the next deactivation. The handler is a callable or a member function of this component.
    template <class... Args, class F>
    Subscription listen(Event<Args...>& event, F handler) {
        return event.add(whileActive(), bound(std::move(handler)));
    }
    template <class... Args, class F>
    Subscription listenOnce(Event<Args...>& event, F handler) {
        return event.once(whileActive(), bound(std::move(handler)));
    }

    // A completion callback that does nothing once this component is destroyed.
    template <class F>
    auto callback(F handler) {
        return Owner(this).guard(bound(std::move(handler)));
    }

    // The routine is dropped at the next deactivation; an inactive component starts none.
    RoutineHandle startRoutine(Routine routine);

    // Named delayed calls go on while the component is inactive. Several may share a name.
    void invoke(const QString& name, float delay, Action action);
    void invokeRepeating(const QString& name, float delay, float period, Action action);
    bool isInvoking(const QString& name) const;
    void cancelInvoke(const QString& name);
    void cancelInvoke();

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Lifecycle;

    void classBegin() final {}
    void componentComplete() final;

    template <class F>
    F bound(F handler) {
        return handler;
    }
    template <class T, class R, class... Params>
    auto bound(R (T::*method)(Params...)) {
        return [self = static_cast<T*>(this), method](Params... params) { (self->*method)(std::move(params)...); };
    }

    Lifetime _activeSpan;
    QMultiHash<QString, RoutineHandle> _invocations;
    std::uint64_t _serial;
    bool _awake = false;
    bool _active = false;
    bool _started = false;
    bool _destroyed = false;
};
