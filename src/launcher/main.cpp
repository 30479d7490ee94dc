#include "launcher/game.h"
#include "launcher/options.h"
#include "platform/device/console.h"
#include "platform/scene/frame_loop.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace {

// Qt quotes whole addresses, login token included, as when it finds no browser. The console masks them.
void writeQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    Console::write(type == QtDebugMsg || type == QtInfoMsg ? Console::Level::Info : Console::Level::Warning, message);
}

} // namespace

int main(int argc, char* argv[]) {
    qInstallMessageHandler(writeQtMessage);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(nullptr); });

    Stage::prepareProcess();
    const QGuiApplication application(argc, argv);
    Game game(parseOptions(QCoreApplication::arguments()));
    game.compileScenesAhead();
    return runFrameLoop(game.stage());
}
