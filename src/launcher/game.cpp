#include "launcher/game.h"

#include "launcher/scene_table.h"
#include "launcher/wiring.h"
#include "platform/audio/mixer.h"
#include "platform/http/http_request.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/stores.h"
#include "platform/time/routine.h"
#include "platform/ui/deferred.h"
#include "platform/ui/sprite.h"

namespace {

// The sound and transfer libraries would compete with the first screen for the dynamic loader: they load once that
// screen is drawn, and the screen's music and first transfers start then.
void openLibrariesOnceDrawn() {
    Mixer::hold();
    HttpRequest::hold();
    SceneManager::activeSceneChanged.add(Owner::app(), [waiting = true](const QString& scene) mutable {
        if (scene != "Boot" && std::exchange(waiting, false))
            QObject::connect(
                Stage::window(), &QQuickWindow::frameSwapped, Stage::window(),
                [] {
                    Mixer::openAhead();
                    HttpRequest::release();
                },
                Qt::SingleShotConnection);
    });
}

} // namespace

Game::Game(const LaunchOptions& options) : _stage(options.size) {
    LaunchOptions::current() = options;
    openLibrariesOnceDrawn();
    Stores::open(options.dataDir);
    Stage::window()->setIcon(QPixmap::fromImage(Sprite::packaged("art/app_icon").render({128, 128})));
    registerScenes();
    connectFloors();
    SceneManager::load("Boot");
}

void Game::compileScenesAhead() {
    // Not before the first screen is up: it would compete with start-up.
    Routines::after(Owner::app(), 0.5F, [] {
        SceneManager::compileAhead();
        Deferred::makeAhead();
    });
}
