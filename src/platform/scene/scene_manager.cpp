/*
 * Keeps scenes by name and changes between them in two steps. load() just notes the name, and
 * applyPendingLoad() later removes the old scene and instantiates the new one, so the code that
 * asks for a load is not torn down while it runs. A second request before that replaces the first.
 */
#include "platform/scene/scene_manager.h"

#include "platform/device/console.h"
#include "platform/scene/objects.h"
#include "platform/scene/stage.h"
#include "platform/time/guarded.h"

#include <QMap>
#include <QQmlEngine>

namespace {

struct Scene {
    QUrl file;
    QPointer<QQmlComponent> compiled = {};
};

QMap<QString, Scene> scenes;
std::optional<QString> pending;
QString activeName;
QPointer<QQuickItem> active;

QQmlComponent* compile(Scene& scene) {
    if (!scene.compiled)
        scene.compiled = new QQmlComponent(Stage::engine(), scene.file, Stage::engine());
    return scene.compiled;
}

void unloadActive() {
    // A scene's root may have asked to be kept.
    if (active && active->parentItem() == Stage::sceneLayer())
        destroy(active);
    active = nullptr;
}

} // namespace

void SceneManager::add(const QString& name, const QUrl& file) {
    scenes[name] = {file};
}

bool SceneManager::exists(const QString& name) {
    return scenes.contains(name);
}

QStringList SceneManager::names() {
    return scenes.keys();
}

void SceneManager::load(const QString& name) {
    if (exists(name))
        pending = name;
    else
        Console::error("There is no scene named " + name);
}

bool SceneManager::isLoading() {
    return pending.has_value();
}

QString SceneManager::activeSceneName() {
    return activeName;
}

QQuickItem* SceneManager::activeScene() {
    return active;
}

void SceneManager::compileAhead() {
    // The engine keeps a file's types for as long as a component refers to them.
    for (const Scene& scene : std::as_const(scenes))
        if (!scene.compiled)
            new QQmlComponent(Stage::engine(), scene.file, QQmlComponent::Asynchronous, Stage::engine());
}

void SceneManager::applyPendingLoad() {
    if (!pending)
        return;
    // Cleared up front, so a load() made by a handler or an awake() during the change is kept for
    // the next call.
    const QString name = *std::exchange(pending, std::nullopt);
    // Raised while the old scene is still in place.
    guarded([] { sceneUnloading.raise(); });
    unloadActive();
    // Set before the instantiation, so an awake() in the new scene already reads its name, whereas
    // activeScene() stays null until instantiate() returns.
    activeName = name;
    guarded([&] {
        // If this throws, activeSceneChanged is not raised and no scene is active.
        active = instantiate(compile(scenes[name]), Stage::sceneLayer());
        activeSceneChanged.raise(name);
    });
}

void SceneManager::shutDown() {
    unloadActive();
    // Reset last, which also discards a load requested by an onDisable() or onDestroy() of the
    // scene just unloaded.
    pending.reset();
}
