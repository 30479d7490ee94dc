/*
 * Components pass through two lists: they wait among the newcomers until the next awakening, then
 * stay enrolled until a sweep finds them deleted. The visibility of the item drives activation,
 * and the per-frame and application callbacks walk the enrolled list, skipping whatever is
 * inactive. Retiring ends components at once but leaves the deletion to the sweep, so callbacks
 * still on the stack keep valid objects.
 */
#include "platform/scene/lifecycle.h"

#include "platform/scene/component.h"
#include "platform/time/guarded.h"

#include <QMetaProperty>

namespace {

using Components = std::vector<QPointer<Component>>;

Components enrolled;
Components newcomers;
std::vector<QPointer<QQuickItem>> retired;

// Items take the name of the reference that holds them, which is how tests and tools find them.
void nameReferences(const Component& component) {
    const QMetaObject& type = *component.metaObject();
    // Starting past Component's own properties leaves out what is inherited from it and from
    // QObject.
    for (int i = Component::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i) {
        const QMetaProperty property = type.property(i);
        if (!property.metaType().flags().testFlag(QMetaType::PointerToQObject))
            continue;
        auto* item = property.read(&component).value<QQuickItem*>();
        if (item && item->objectName().isEmpty())
            item->setObjectName(property.name());
    }
}

// isAncestorOf() does not count an item as its own ancestor, hence the separate comparison.
bool isWithin(const Component& component, const QQuickItem* ancestor) {
    const QQuickItem* object = component.object();
    return object == ancestor || ancestor->isAncestorOf(object);
}

} // namespace

void Lifecycle::enrol(Component* component) {
    if (component->object())
        newcomers.emplace_back(component);
    else
        qWarning("%s must be declared inside an item", component->metaObject()->className());
}

void Lifecycle::awakenNewcomers() {
    // The queue is emptied first because awake() may instantiate a template, which calls this
    // function again; the inner call then handles just its own newcomers.
    Components batch = std::exchange(newcomers, {});
    std::erase(batch, nullptr);
    std::ranges::sort(batch, {}, [](const auto& component) { return component->_serial; });
    // Enrolled before any awake() runs, so that a retire() from within one also finds the members
    // of this batch that are still waiting.
    enrolled.insert(enrolled.end(), batch.begin(), batch.end());

    for (const auto& component : batch)
        nameReferences(*component);
    for (const auto& component : batch) {
        // An earlier awake() in the batch may have deleted or retired this one. It then stays
        // un-awake, and retire() gives it no onDestroy().
        if (!component || component->_destroyed)
            continue;
        component->_awake = true;
        guarded([&] { component->awake(); });
    }
    // A second pass, so that the whole batch has had its awake() before the first onEnable().
    for (const auto& component : batch) {
        if (!component)
            continue;
        QObject::connect(component->object(), &QQuickItem::visibleChanged, component,
                         [watched = component.data()] { followVisibility(*watched); });
        followVisibility(*component);
    }
}

template <class F>
void Lifecycle::forEachActive(F callback) {
    // By index: a callback may enrol more components, which then get their turn too.
    for (std::size_t i = 0; i < enrolled.size(); ++i)
        if (Component* component = enrolled[i]; component && component->_active)
            guarded([&] { callback(*component); });
}

void Lifecycle::startNewcomers() {
    forEachActive([](Component& component) {
        // The flag is set before the call, so start() runs once even if it fails. A component that
        // is inactive now gets its turn in the first pass that finds it active.
        if (!std::exchange(component._started, true))
            component.start();
    });
}

void Lifecycle::update() {
    forEachActive([](Component& component) {
        // A component created during this pass is reached by the loop but has not started, so its
        // first update() waits for a later frame.
        if (component._started)
            component.update();
    });
}

void Lifecycle::retire(QQuickItem* object) {
    // Components that were never awakened are dropped without callbacks.
    std::erase_if(newcomers, [&](const auto& component) { return !component || isWithin(*component, object); });
    Components leaving;
    // Setting the flag while collecting keeps a component from being ended twice, for instance
    // when its object is retired first and then an ancestor.
    for (const auto& component : enrolled)
        if (component && isWithin(*component, object) && !std::exchange(component->_destroyed, true))
            leaving.push_back(component);

    // All are disabled before the first onDestroy(), so none is still active when another is torn
    // down.
    for (const auto& component : leaving)
        setActive(*component, false);
    for (const auto& component : leaving) {
        if (component->_awake)
            guarded([&] { component->onDestroy(); });
        // listen() also works while inactive, so the span may have gained subscriptions since the
        // deactivation, or without any activation.
        component->_activeSpan.endLifetime();
        component->endLifetime();
    }
    object->setVisible(false);
    object->setParentItem(nullptr);
    retired.emplace_back(object);
}

void Lifecycle::sweep() {
    // An object queued twice, or deleted along with its ancestor, has become null by its turn, and
    // deleting null does nothing.
    for (const auto& object : std::exchange(retired, {}))
        delete object;
    // Must not happen inside forEachActive(): erasing shifts the indices, and the loop would skip
    // components.
    std::erase(enrolled, nullptr);
}

void Lifecycle::pause(bool paused) {
    forEachActive([&](Component& component) { component.onApplicationPause(paused); });
}

void Lifecycle::focus(bool focused) {
    forEachActive([&](Component& component) { component.onApplicationFocus(focused); });
}

void Lifecycle::quit() {
    forEachActive([](Component& component) { component.onApplicationQuit(); });
}

const std::vector<QPointer<Component>>& Lifecycle::components() {
    return enrolled;
}

void Lifecycle::followVisibility(Component& component) {
    // The object is null while Qt itself deletes it, as a view does with a delegate.
    const QQuickItem* object = component.object();
    setActive(component, !component._destroyed && object && object->isVisible());
}

void Lifecycle::setActive(Component& component, bool active) {
    // The new state is stored before the callbacks, so an onEnable() that hides its own object
    // leads to a proper nested onDisable().
    if (std::exchange(component._active, active) == active)
        return;
    if (active) {
        guarded([&] { component.onEnable(); });
    } else {
        // Ended before onDisable(), which therefore runs with the routines and listeners of this
        // activation already dropped.
        component._activeSpan.endLifetime();
        guarded([&] { component.onDisable(); });
    }
}
