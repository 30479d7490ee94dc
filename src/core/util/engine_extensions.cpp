/*
 * Wraps common operations on scene items, reaching text and sprite by property name so that the
 * item's type does not matter.
 */
#include "core/util/engine_extensions.h"

#include "platform/scene/objects.h"

void EngineExtensions::SetText(QQuickItem* object, const QString& text) {
    object->setProperty("text", text);
}

void EngineExtensions::SetImage(QQuickItem* object, const Sprite& sprite) {
    object->setProperty("sprite", QVariant::fromValue(sprite));
}

void EngineExtensions::DeleteChildren(QQuickItem* object) {
    destroyChildren(object);
}

QQuickItem* EngineExtensions::GetSubchild(const QQuickItem* object) {
    // value(0) yields null for an empty list, where at(0) would be out of range.
    return object->childItems().value(0);
}

RoutineHandle EngineExtensions::DelayAction(Component* behaviour, Action action, float time) {
    // An inactive component gets an empty handle, and the action is dropped.
    if (!behaviour->isActive())
        return {};
    return Routines::after(behaviour->whileActive(), time, std::move(action));
}
