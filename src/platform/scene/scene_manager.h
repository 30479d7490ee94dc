#pragma once

#include "platform/time/event.h"

#include <QString>
#include <QUrl>

class QQuickItem;

// Loads scenes by name, one at a time.
class SceneManager {
public:
    // Raised before the active scene is destroyed.
    static inline Event<> sceneUnloading;
    // Raised once the new scene's components are awake and enabled, before they start.
    static inline Event<QString> activeSceneChanged;

    static void add(const QString& name, const QUrl& file);
    static bool exists(const QString& name);
    static QStringList names();

    // Takes effect at the start of the next frame; the last request wins.
    static void load(const QString& name);
    static bool isLoading();

    static QString activeSceneName();
    static QQuickItem* activeScene();

    // Has Qt's loader thread prepare every scene, so that a first visit costs little more than a later one.
    static void compileAhead();

    static void applyPendingLoad();
    static void shutDown();
};
