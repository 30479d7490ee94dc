/*
 * Starts the program in a fixed order: settings, log, resources manager, game manager, then the
 * listed managers and the login scene. When the settings fail to load, nothing further is created.
 */
#include "core/app/boot_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "platform/device/application.h"

void BootScript::awake() {
    keepAcrossScenes(managersContainer);
}

void BootScript::start() {
    if (!Settings::Init())
        return;
    Log::Init();
    instantiate(resourcesManager, managersContainer);
    // Must come before the game manager is created, since that raises OnLoaded from its start().
    listenOnce(GameManager::OnLoaded, &BootScript::onGameManagerLoaded);
    instantiate(gameManager, managersContainer);
}

void BootScript::onGameManagerLoaded() {
    for (QQmlComponent* manager : managers) {
        instantiate(manager, managersContainer);
        if (Application::exitStatus())
            return;
    }
    Log::Info("Segment: " + Settings::segmentId());
    Scenes::Load("LoadingLogin");
}
