#include "launcher/game.h"
#include "launcher/options.h"
#include "platform/scene/frame_loop.h"

#include <QGuiApplication>

int main(int argc, char* argv[]) {
    Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    Game game(parseOptions(QCoreApplication::arguments()));
    return runFrameLoop(game.stage());
}
