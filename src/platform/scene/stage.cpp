/*
 * Builds the window, the QML engine and the scaled canvas with its two layers, then drives the
 * game frame by frame. runFrame() moves the clock first, so components, routines, sequences and
 * QML animations in that frame see the same time. The static getters go through one process-wide
 * pointer, which the constructor sets first and the destructor clears last, so code that runs
 * during teardown can still reach the stage.
 */
#include "platform/scene/stage.h"

#include "platform/audio/mixer.h"
#include "platform/data/resources.h"
#include "platform/device/input.h"
#include "platform/scene/objects.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"
#include "platform/time/sequence.h"
#include "platform/ui/sprite_provider.h"

#include <QAnimationDriver>
#include <QFontDatabase>
#include <QQmlEngine>

void qml_register_types_Leitmotif();

// Makes QML animations follow the game clock.
class GameTimeAnimationDriver : public QAnimationDriver {
public:
    // Game seconds become whole milliseconds: started at 2.0 and read at 2.25, this gives 250. At
    // a time scale of 0 the value stands still, and the animations with it.
    qint64 elapsed() const override { return qRound64((Clock::time() - _startedAt) * 1000); }

protected:
    void start() override {
        _startedAt = Clock::time();
        QAnimationDriver::start();
    }

private:
    double _startedAt = 0;
};

namespace {

Stage* current = nullptr;

void loadFonts() {
    for (const QString& font : Resources::list("fonts"))
        QFontDatabase::addApplicationFontFromData(Resources::bytes("fonts/" + font).value());
}

} // namespace

void Stage::prepareProcess() {
    // The threaded loop would install an animation driver of its own.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Bindings are too short to repay their translation to machine code, which would fall in a scene change.
    qputenv("QV4_FORCE_INTERPRETER", "1");
    // The web view is loaded late and cannot ask for this itself.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The window title, the keyring jobs and the user's data folder all depend on this name, so
    // changing it would leave existing saves behind.
    QCoreApplication::setApplicationName("Leitmotif");
}

Stage::Stage(QSize windowSize)
    : _animations(std::make_unique<GameTimeAnimationDriver>()), _engine(std::make_unique<QQmlEngine>()),
      _window(std::make_unique<QQuickWindow>()) {
    current = this;
    _animations->install();
    loadFonts();

    qml_register_types_Leitmotif();
    _engine->addImportPath("qrc:/qt/qml");
    // The engine owns the provider from here on.
    _engine->addImageProvider("sprite", new SpriteProvider);

    _window->setTitle(QCoreApplication::applicationName());
    _window->setColor(Qt::black);
    _window->resize(windowSize);
    Input::watch(_window.get());

    QQmlComponent canvas(_engine.get(), QUrl("qrc:/qt/qml/Leitmotif/platform/scene/StageCanvas.qml"));
    _canvas = instantiate(&canvas, _window->contentItem());
    _sceneLayer = _canvas->findChild<QQuickItem*>("sceneLayer");
    _keptLayer = _canvas->findChild<QQuickItem*>("keptLayer");

    // The signals below tell only of later changes, so the first fit is made by hand.
    fitCanvas();
    // With the canvas as context object, the connections end when it is destroyed.
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged})
        QObject::connect(_window.get(), resized, _canvas, [this] { fitCanvas(); });
    _window->show();
}

// Teardown goes from the game objects down to what carries them. Components hear of the quit
// before their scenes go, and the window is destroyed before the engine that its QML items depend
// on.
Stage::~Stage() {
    Lifecycle::quit();
    SceneManager::shutDown();
    destroyChildren(_keptLayer);
    Routines::dropAll();
    Sequence::dropAll();
    Lifecycle::sweep();
    _window.reset();
    _engine.reset();
    _animations->uninstall();
    Mixer::close();
    current = nullptr;
}

void Stage::runFrame(double seconds) {
    Clock::advance(seconds);
    SceneManager::applyPendingLoad();
    Lifecycle::awakenNewcomers();
    Lifecycle::startNewcomers();
    Lifecycle::update();
    Routines::resumeDue();
    Sequence::advanceAll(Clock::deltaTime());
    // This makes running animations read elapsed() again, so it has to follow Clock::advance().
    if (_animations->isRunning())
        _animations->advance();
    Lifecycle::startNewcomers();
    Routines::resumeAtEndOfFrame();
    Lifecycle::sweep();
    Input::endFrame();
}

void Stage::setPaused(bool paused) {
    // A repeated call with the same value changes nothing, so the mixer and the components hear
    // only of real changes.
    if (std::exchange(_paused, paused) == paused)
        return;
    Mixer::suspend(paused);
    Lifecycle::pause(paused);
}

void Stage::setFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Lifecycle::focus(focused);
}

void Stage::fitCanvas() {
    // At least one pixel each way keeps the scale above zero, since the height is divided by it
    // below.
    const QSizeF pixels = _window->size().expandedTo({1, 1});
    // A 1080 x 2400 window gives min(2, 2.5) = 2 and a canvas of 540 x 1200 that fills it. A 1920
    // x 1080 window gives 1.125 and a canvas of 540 x 960, set 656 pixels from the left between
    // two bars.
    const double scale = std::min(pixels.width() / CanvasWidth, pixels.height() / MinCanvasHeight);
    _canvas->setScale(scale);
    _canvas->setSize({CanvasWidth, pixels.height() / scale});
    _canvas->setX(std::round((pixels.width() - CanvasWidth * scale) / 2));
}

bool Stage::exists() {
    return current && current->_keptLayer;
}

QQmlEngine* Stage::engine() {
    return current->_engine.get();
}

QQuickWindow* Stage::window() {
    return current->_window.get();
}

QQuickItem* Stage::canvas() {
    return current->_canvas;
}

QQuickItem* Stage::sceneLayer() {
    return current->_sceneLayer;
}

QQuickItem* Stage::keptLayer() {
    return current->_keptLayer;
}

double Stage::scaleFactor() {
    return current->_canvas->scale();
}
