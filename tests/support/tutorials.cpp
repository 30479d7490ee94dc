/*
 * Registers the scenes if none are known yet, then stores 1 under "Tuto" plus each scene's name in
 * the folder's store.json.
 */
#include "support/tutorials.h"

#include "launcher/scene_table.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

#include <QDir>

void markTutorialsSeen(const QString& dataDir) {
    if (SceneManager::names().isEmpty())
        registerScenes();
    QDir().mkpath(dataDir);
    KeyValueStore store(dataDir + "/store.json");
    for (const QString& scene : SceneManager::names())
        store.setInt("Tuto" + scene, 1);
}
