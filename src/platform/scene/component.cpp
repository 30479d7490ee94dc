/*
 * Components queue themselves with the lifecycle once QML has completed them, and tie their work
 * to one of two lifetimes. Routines belong to the active span and end with it, while named calls
 * belong to the component itself and outlast a deactivation. The handles of named calls collect in
 * one hash, which may hold several under a name.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/time/guarded.h"

namespace {

// Lifecycle sorts each batch of newcomers by this number, so awake() follows the order of
// construction, not of completion.
std::uint64_t nextSerial = 0;

Routine repeat(float delay, float period, Action action) {
    co_await waitSeconds(delay);
    for (;;) {
        guarded(action);
        co_await waitSeconds(period);
    }
}

} // namespace

Component::Component(QObject* parent) : QObject(parent), _serial(nextSerial++) {}

Component::~Component() = default;

void Component::componentComplete() {
    Lifecycle::enrol(this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return _active ? Routines::start(whileActive(), std::move(routine)) : RoutineHandle();
}

void Component::invoke(const QString& name, float delay, Action action) {
    // A call that has run leaves its handle behind until it is cleared here or cancelled, which is
    // why isInvoking() asks the handles instead of looking for the name.
    _invocations.removeIf([](auto entry) { return !entry.value().isRunning(); });
    if (!_destroyed)
        _invocations.insert(name, Routines::after(this, delay, std::move(action)));
}

void Component::invokeRepeating(const QString& name, float delay, float period, Action action) {
    if (!_destroyed)
        _invocations.insert(name, Routines::start(this, repeat(delay, period, std::move(action))));
}

bool Component::isInvoking(const QString& name) const {
    return std::ranges::any_of(_invocations.values(name), &RoutineHandle::isRunning);
}

void Component::cancelInvoke(const QString& name) {
    std::ranges::for_each(_invocations.values(name), &RoutineHandle::stop);
    _invocations.remove(name);
}

void Component::cancelInvoke() {
    std::ranges::for_each(std::exchange(_invocations, {}), &RoutineHandle::stop);
}
