/*
 * Shows and hides one current indicator out of two. Waking registers the instance, makes `loader`
 * current and hides both; the static calls then act on the current one.
 */
#include "core/ui/loader/loader_manager.h"

#include "platform/scene/scene_manager.h"

void LoaderManager::awake() {
    instance = this;
    currentLoader = loader;
    Stop(0);
    Stop(1);
}

void LoaderManager::onEnable() {
    // Before the new scene wakes, so that it may show the loader again at once.
    listen(SceneManager::sceneUnloading, [] { Stop(); });
}

void LoaderManager::Play() {
    if (Exists() && instance->currentLoader)
        instance->currentLoader->setVisible(true);
}

void LoaderManager::Stop() {
    if (Exists() && instance->currentLoader)
        instance->currentLoader->setVisible(false);
}

void LoaderManager::Stop(int index) {
    if (QQuickItem* indicator = loaderAt(index))
        indicator->setVisible(false);
}

// Only redirects later Play() and Stop() calls; an unknown index keeps the present choice.
void LoaderManager::ChangeLoader(int index) {
    if (QQuickItem* indicator = loaderAt(index))
        currentLoader = indicator;
}

// value() gives null for an index other than 0 or 1.
QQuickItem* LoaderManager::loaderAt(int index) const {
    return QList{loader, loader2}.value(index);
}
