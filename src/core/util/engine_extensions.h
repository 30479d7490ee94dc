#pragma once

#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

// Shorthands on scene objects.
class EngineExtensions {
public:
    static void SetText(QQuickItem* object, const QString& text);
    static void SetImage(QQuickItem* object, const Sprite& sprite);
    static void DeleteChildren(QQuickItem* object);
    // The first child; null when there is none.
    static QQuickItem* GetSubchild(const QQuickItem* object);

    // Runs the action `time` seconds later, unless the component becomes inactive first.
    static RoutineHandle DelayAction(Component* behaviour, Action action, float time);
};
