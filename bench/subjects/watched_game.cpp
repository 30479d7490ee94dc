// The game as its own main() runs it, on the real frame loop. Prints each scene's name once that scene is drawn.

#include "launcher/game.h"
#include "launcher/options.h"
#include "platform/scene/frame_loop.h"
#include "platform/scene/scene_manager.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[]) {
    Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    Game game(parseOptions(QCoreApplication::arguments()));
    game.compileScenesAhead();

    QObject::connect(Stage::window(), &QQuickWindow::frameSwapped, [drawn = QString()]() mutable {
        if (const QString scene = SceneManager::activeSceneName(); std::exchange(drawn, scene) != scene)
            std::cout << scene.toStdString() << std::endl;
    });
    return runFrameLoop(game.stage());
}
