#include "launcher/game.h"

#include "launcher/scene_table.h"
#include "launcher/wiring.h"
#include "platform/audio/mixer.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/stores.h"
#include "platform/time/routine.h"
#include "platform/ui/sprite.h"

Game::Game(const LaunchOptions& options) : _stage(options.size) {
    LaunchOptions::current() = options;
    Mixer::openAhead();
    Stores::open(options.dataDir);
    Stage::window()->setIcon(QPixmap::fromImage(Sprite::packaged("art/app_icon").render({128, 128})));
    registerScenes();
    connectFloors();
    SceneManager::load("Boot");
}

void Game::compileScenesAhead() {
    // Not before the first screen is up: it would compete with start-up.
    Routines::after(Owner::app(), 0.5F, SceneManager::compileAhead);
}
