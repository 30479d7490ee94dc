#pragma once

#include "platform/scene/component.h"
#include "platform/scene/lifecycle.h"

// Operations on scene objects. A scene object is a QQuickItem; a template is a QQmlComponent.

// Copies a template as the last child of `parent`. Its components are awake on return. Throws on a faulty template.
QQuickItem* instantiate(QQmlComponent* prefab, QQuickItem* parent);

// A new object without a look, kept across scene loads.
QQuickItem* createKeptObject(const QString& name);
// Moves an object out of its scene; it is then drawn above every scene.
void keepAcrossScenes(QQuickItem* object);

// The object is hidden and its components end at once; its memory goes at the end of the frame.
void destroy(QQuickItem* object);
void destroyChildren(QQuickItem* parent);

void setAsLastSibling(QQuickItem* object);

// The first visible object of that name, in the scene or among the kept objects.
QQuickItem* findObject(const QString& name);

// The first component of type T (a class or an interface) declared directly in the object.
template <class T>
T* getComponent(const QQuickItem* object) {
    if (object)
        for (QObject* child : object->children())
            if (auto* component = dynamic_cast<T*>(child))
                return component;
    return nullptr;
}

// Copies a template and returns the T that its root carries.
template <class T>
T* instantiate(QQmlComponent* prefab, QQuickItem* parent) {
    auto* component = getComponent<T>(instantiate(prefab, parent));
    if (!component)
        throw std::logic_error(std::string("The template carries no ") + T::staticMetaObject.className());
    return component;
}

template <class T>
T* addComponent(QQuickItem* object) {
    auto* component = new T;
    component->setParent(object);
    Lifecycle::enrol(component);
    Lifecycle::awakenNewcomers();
    return component;
}

// The oldest active component of type T.
template <class T>
T* findObjectOfType() {
    for (const auto& component : Lifecycle::components())
        if (auto* found = dynamic_cast<T*>(component.data()); found && component->isActive())
            return found;
    return nullptr;
}
