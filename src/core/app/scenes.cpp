/*
 * Decides from the back stack whether a requested scene is refused, reloaded, returned to or
 * pushed, and then has the scene manager load it. A finished change is passed on through
 * OnSceneLoaded.
 */
#include "core/app/scenes.h"

#include "core/log/log.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr auto Tag = "Scenes";

bool emptiesTheStack(const QString& name) {
    return name == "LoadingLogin" || name == "Lobby";
}

} // namespace

void Scenes::Load(const QString& name, bool force) {
    // The exchange makes the first call, and no later one, connect the listener; a second
    // connection would raise OnSceneLoaded twice.
    if (!std::exchange(_initialized, true)) {
        SceneManager::activeSceneChanged.add(Owner::app(), [](const QString& scene) {
            Log::Info(Tag, _scenes.join(" -> "));
            OnSceneLoaded.raise(scene);
        });
    }

    if (!Exists(name)) {
        Log::Error(Tag, "Unknown scene: " + name);
    } else if (_scenes.endsWith(name)) {
        Log::Warn(Tag, force ? "Chargement forcé de la même scène." : "Chargement annulé de la même scène.");
        if (force)
            load(name);
    } else if (emptiesTheStack(name)) {
        _scenes.clear();
        push(name);
    } else if (_scenes.value(_scenes.size() - 2) == name) {
        // With A -> B on the stack, asking for A goes back to A and does not grow the stack to A
        // -> B -> A.
        GoBack();
    } else {
        push(name);
    }
}

void Scenes::GoBack() {
    if (_scenes.size() < 2)
        return;
    _scenes.removeLast();
    load(_scenes.last());
}

void Scenes::Reload() {
    Load(activeSceneName(), true);
}

bool Scenes::Exists(const QString& name) {
    return name != "Boot" && SceneManager::exists(name);
}

QString Scenes::activeSceneName() {
    return SceneManager::activeSceneName();
}

void Scenes::push(const QString& name) {
    _scenes.append(name);
    // An eleventh entry pushes out the oldest.
    if (_scenes.size() > SCENES_MAX)
        _scenes.removeFirst();
    load(name);
}

void Scenes::load(const QString& name) {
    // Must be read before the load, which changes the active scene.
    previousSceneName = activeSceneName();
    SceneManager::load(name);
}
