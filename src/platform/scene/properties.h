#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

// What a scene hands to a component. Each macro declares a public member and the QML property of the same name.

// A reference that the scene must set, or it fails to load with its file and line.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name MEMBER name REQUIRED)                                                                        \
public:                                                                                                                \
    Type* name = nullptr;

// A reference that a scene may leave null.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
public:                                                                                                                \
    Type* name = nullptr;

// A list of references, written `name: [a, b]`.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##Property)                                                        \
public:                                                                                                                \
    QList<Type*> name;                                                                                                 \
    QQmlListProperty<Type> name##Property() {                                                                          \
        return {this, &name};                                                                                          \
    }

// A plain value with a default.
#define SCENE_VALUE(Type, name, initial)                                                                               \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
public:                                                                                                                \
    Type name = initial;

// The other direction: a state that C++ sets and that QML binds its look to.
#define VIEW_PROPERTY(Type, name, setter, initial)                                                                     \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                                  \
private:                                                                                                               \
    Type _##name = initial;                                                                                            \
                                                                                                                       \
public:                                                                                                                \
    Type name() const {                                                                                                \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void setter(const Type& newValue) {                                                                                \
        if (_##name == newValue)                                                                                       \
            return;                                                                                                    \
        _##name = newValue;                                                                                            \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
    Q_SIGNAL void name##Changed();
