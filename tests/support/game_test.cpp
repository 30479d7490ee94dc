#include "support/game_test.h"

#include "platform/scene/scene_manager.h"
#include "platform/store/stores.h"
#include "support/paths.h"

GameFixture::GameFixture() {
    // Nothing listens there, so a test that names no server reaches none.
    options.server = "http://127.0.0.1:1";
    Stores::open(options.dataDir);
}

void GameFixture::launch() {
    game.emplace(options);
    driver.emplace(game->stage());
}

void GameFixture::blankScenesBut(const QString& kept) {
    for (const QString& name : SceneManager::names())
        if (name != "Boot" && name != kept)
            SceneManager::add(name, QUrl::fromLocalFile(sourcePath("tests/support/Blank.qml")));
}

void GameTest::boot() {
    launch();
    blankScenesBut();
    driver->until("LoadingLogin");
}
