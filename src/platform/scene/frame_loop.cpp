#include "platform/scene/frame_loop.h"

#include "platform/device/application.h"
#include "platform/scene/frame_timer.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/stage.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

namespace {

// After a stall the game goes on from where it was instead of jumping ahead.
constexpr double LongestFrame = 1.0 / 3;

void followApplicationState(Stage& stage) {
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    stage.setFocused(state == Qt::ApplicationActive);
    stage.setPaused(state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden ||
                    Stage::window()->visibility() == QWindow::Minimized);
}

} // namespace

int runFrameLoop(Stage& stage) {
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();

    FrameTimer frames;
    const auto tick = [&] {
        // A tap may be waiting for the keyring in a loop of its own; a frame could delete the scene under it.
        if (QThread::currentThread()->loopLevel() > 1)
            return;
        const double seconds = double(sinceLastFrame.nsecsElapsed()) / 1e9;
        sinceLastFrame.restart();
        if (!stage.isPaused())
            stage.runFrame(std::min(seconds, LongestFrame));
        if (const auto status = Application::exitStatus())
            QCoreApplication::exit(*status);
        // A scene that was asked for does not wait for the next beat.
        if (SceneManager::isLoading() && !stage.isPaused())
            frames.hurry();
    };

    QObject::connect(&frames, &QTimer::timeout, tick);
    frames.start();

    const auto follow = [&] { followApplicationState(stage); };
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &frames, follow);
    QObject::connect(Stage::window(), &QWindow::visibilityChanged, &frames, follow);
    return QCoreApplication::exec();
}
