#pragma once

#include "platform/device/console.h"
#include "platform/scene/objects.h"

// Gives a scene service its instance(): `class AudioManager : public Component, public MonoSingleton<AudioManager>`.
template <class T>
class MonoSingleton {
public:
    // The service, or null (with an error line) when no active object carries one.
    static T* instance() {
        T* service = find();
        if (!service)
            Console::error(QString("An instance of %1 is needed in the scene, but there is none.")
                               .arg(T::staticMetaObject.className()));
        return service;
    }

    // The same without the error line, for a service that may rightly be absent.
    static T* find() {
        static QPointer<T> cached;
        if (!cached || cached->isDestroyed())
            cached = findObjectOfType<T>();
        return cached;
    }
};
