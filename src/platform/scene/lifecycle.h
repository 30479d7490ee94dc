#pragma once

#include <QPointer>

#include <vector>

class Component;
class QQuickItem;

// Delivers the callbacks of every component, always oldest first (within a QML file: in declaration order).
class Lifecycle {
public:
    static void enrol(Component* component);
    // awake() for every component enrolled since the last call, then onEnable() for the visible ones.
    static void awakenNewcomers();

    static void startNewcomers();
    static void update();

    // onDisable() and onDestroy() for the components of an object and its descendants; deletes it at the next sweep.
    static void retire(QQuickItem* object);
    static void sweep();

    static void pause(bool paused);
    static void focus(bool focused);
    static void quit();

    // May hold null and destroyed entries until the next sweep.
    static const std::vector<QPointer<Component>>& components();

private:
    static void followVisibility(Component& component);
    static void setActive(Component& component, bool active);
    template <class F>
    static void forEachActive(F callback);
};
