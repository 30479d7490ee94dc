#pragma once

#include "platform/time/event.h"

#include <QStringList>

// The one way to change screens: by name, with a back stack.
class Scenes {
public:
    static constexpr int SCENES_MAX = 10;

    static inline Event<QString> OnSceneLoaded;
    static inline QString previousSceneName;

    static void Load(const QString& name, bool force = false);
    // Stays put when there is no previous scene.
    static void GoBack();
    static void Reload();

    // Whether Load() can open it. The boot scene runs only once, so it does not count.
    static bool Exists(const QString& name);
    static QString activeSceneName();
    // The back stack, bottom first.
    static const QStringList& history() { return _scenes; }

private:
    static void push(const QString& name);
    static void load(const QString& name);

    static inline QStringList _scenes;
    static inline bool _initialized = false;
};
