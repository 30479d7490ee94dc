/*
 * Plays the game from within its own process: input goes to the Stage window as Qt events, and
 * time advances one frame per step(). wait() and until() loop over step(), whereas suspend() makes
 * the clock jump. item(), count() and see() render first, so that they look at a scene that is
 * laid out, and taps by name pass through item() and reach() to sendMouse(). work() sums the time
 * these tasks take, for the observer that timeFrames() sets.
 */
#include "drive/driver.h"

#include "platform/data/random.h"
#include "platform/device/application.h"
#include "platform/http/http_request.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/stage.h"
#include "platform/time/clock.h"
#include "platform/ui/web_view.h"

#include <QScopedValueRollback>
#include <QTest>

namespace {

// Drawing is what costs time, so only some frames are drawn, and always before anything is looked at.
constexpr int FramesPerDrawing = 30;
constexpr int DragSteps = 12;
// A web page lives in real time, and its engine is slow to start.
constexpr int WebPageMillisecondsPerFrame = 50;

// An empty variable counts as unset; any other value wins over the default.
void setDefault(const char* variable, const char* value) {
    if (qEnvironmentVariableIsEmpty(variable))
        qputenv(variable, value);
}

void deliverEvents() {
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests waiting when no event loop is running, so they
    // are sent explicitly. Without this, such objects would pile up for the whole run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

void Driver::prepareProcess() {
    setDefault("QT_QPA_PLATFORM", "offscreen");
    setDefault("SDL_AUDIODRIVER", "dummy");
    // Reads back what now holds, so a display named by the environment keeps its own rendering
    // backend.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        setDefault("QT_QUICK_BACKEND", "software");
    Stage::prepareProcess();
}

Driver::Driver(Stage& stage) : _stage(stage) {
    // A fixed seed makes every run draw the same sequence from the shared generator.
    sharedRandom().seed(1);
    Clock::detachDate(QDateTime::currentDateTimeUtc());
    Application::setUrlOpener([this](const QString& url) { _opened.append(url); });
    Stage::window()->installEventFilter(this);
    Stage::window()->requestActivate();
    if (!QTest::qWaitForWindowExposed(Stage::window()))
        throw Failure("The window did not open");
}

Driver::~Driver() {
    // The opener set by the constructor captures this object, so it must be replaced before the
    // object is gone.
    Application::setUrlOpener([](const QString&) {});
}

// Swallows the window's own requests to draw, so that it draws on them only while render() is
// sending one. All other events pass.
bool Driver::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest && !_rendering;
}

void Driver::render() {
    const QScopedValueRollback rendering(_rendering, true);
    QEvent request(QEvent::UpdateRequest);
    // sendEvent() handles the request before it returns, while the guard still lets it through the
    // filter; a posted event would come too late.
    work([&] { QCoreApplication::sendEvent(Stage::window(), &request); });
}

void Driver::timeFrames(clockid_t clock, FrameObserver observer) {
    _clock = clock;
    _frameObserver = std::move(observer);
    _workMilliseconds = 0;
}

// Calls must not be nested, or the inner task would be counted twice.
void Driver::work(const std::function<void()>& task) {
    const double start = milliseconds(_clock);
    task();
    _workMilliseconds += milliseconds(_clock) - start;
}

QString Driver::scene() const {
    return SceneManager::activeSceneName();
}

QList<SeenItem> Driver::see() {
    render();
    return seenItems();
}

QQuickItem* Driver::item(const QString& name, int index) {
    render();
    QQuickItem* found = shownItemsNamed(name).value(index);
    if (!found)
        throw Failure(QString("No visible item %1 (#%2) in %3").arg(name).arg(index).arg(scene()));
    return found;
}

int Driver::count(const QString& name) {
    render();
    return int(shownItemsNamed(name).size());
}

QString Driver::text(const QString& name, int index) {
    return item(name, index)->property("text").toString();
}

bool Driver::showsText(const QString& text) {
    return std::ranges::any_of(see(), [&](const auto& seen) { return seen.text.contains(text, Qt::CaseInsensitive); });
}

void Driver::shot(const QString& file) {
    if (!Stage::window()->grabWindow().save(file, "PNG"))
        throw Failure("Cannot write " + file);
}

void Driver::sendMouse(QEvent::Type type, QPointF position) {
    const QPointF pixel = Stage::canvas()->mapToScene(position);
    // A move names no button as its cause but reports the left one as held; a release names the
    // left button and reports none held.
    QMouseEvent event(type, pixel, pixel, Stage::window()->mapToGlobal(pixel),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Event time is made up, 16 ms per event, so the speed Qt derives from a gesture does not
    // depend on how fast the test runs.
    event.setTimestamp(_eventTime += 16);
    work([&] { QCoreApplication::sendEvent(Stage::window(), &event); });
}

// Scrolling moves the target, so its centre is taken afterwards.
QPointF Driver::reach(QQuickItem* target) {
    scrollIntoView(target);
    return canvasRect(target).center();
}

void Driver::tap(const QString& name, int index) {
    tap(item(name, index));
}

void Driver::tap(QQuickItem* target) {
    tapAt(reach(target));
}

void Driver::tapAt(QPointF position) {
    // reach() may just have scrolled, so the scene is laid out again before the press.
    render();
    sendMouse(QEvent::MouseButtonPress, position);
    sendMouse(QEvent::MouseButtonRelease, position);
}

void Driver::drag(const QString& name, QPointF distance) {
    dragFrom(reach(item(name)), distance);
}

void Driver::dragFrom(QPointF position, QPointF distance) {
    sendMouse(QEvent::MouseButtonPress, position);
    // The position is worked out from the start each time: a distance of 120 gives moves to 10, 20
    // and so on up to exactly 120.
    for (int i = 1; i <= DragSteps; ++i)
        sendMouse(QEvent::MouseMove, position + distance * i / DragSteps);
    // The finger rests before it lifts, so a list stops where it was dragged to.
    _eventTime += 500;
    sendMouse(QEvent::MouseButtonRelease, position + distance);
}

void Driver::swipe(QPointF position, QPointF distance) {
    sendMouse(QEvent::MouseButtonPress, position);
    for (int i = 1; i <= DragSteps; ++i) {
        step();
        sendMouse(QEvent::MouseMove, position + distance * i / DragSteps);
    }
    sendMouse(QEvent::MouseButtonRelease, position + distance);
}

void Driver::back() {
    QTest::keyClick(Stage::window(), Qt::Key_Back);
}

void Driver::type(const QString& name, const QString& text) {
    QQuickItem* input = item(name);
    tap(input);
    // The focus goes to an editor inside the named item, so a descendant is expected here and not
    // the item itself.
    QQuickItem* editor = Stage::window()->activeFocusItem();
    if (!editor || !input->isAncestorOf(editor))
        throw Failure(name + " does not take the keyboard");
    QTest::keySequence(Stage::window(), QKeySequence::SelectAll);
    QTest::keyClick(Stage::window(), Qt::Key_Backspace);
    // Committing the text as an input method does puts it in whole, including characters that no
    // key stands for.
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QCoreApplication::sendEvent(editor, &typed);
}

void Driver::step() {
    if (WebView::isAnyLoading())
        QTest::qWait(WebPageMillisecondsPerFrame);
    // Transfers come before events, so that an answer arriving in time can still be delivered
    // ahead of this frame.
    HttpRequest::awaitNewTransfers(transferPatience);
    work(deliverEvents);
    // Asked before the frame runs, because the frame may complete the loading and clear the sign
    // of it.
    const bool sceneChanges = SceneManager::isLoading();
    work([this] { _stage.runFrame(FrameSeconds); });
    if (sceneChanges || _frameObserver || Clock::frame() % FramesPerDrawing == 0)
        render();
    // Comes after render() so that the drawing is counted in this frame; the exchange starts the
    // next sum at 0.
    if (_frameObserver)
        _frameObserver(std::exchange(_workMilliseconds, 0), sceneChanges);
}

void Driver::wait(double seconds) {
    // Time is rounded to whole frames: 0.75 s is 45. Once the game has an exit status no more are
    // run.
    for (qint64 frames = qRound64(seconds / FrameSeconds); frames > 0 && !Application::exitStatus(); --frames)
        step();
}

void Driver::until(const QString& name, double seconds) {
    const auto reached = [&] {
        // While a scene is loading, items of the old one may still match the name, so nothing
        // counts until the load is over.
        return !SceneManager::isLoading() && (scene() == name || !shownItemsNamed(name).isEmpty());
    };
    try {
        until(reached, seconds);
    } catch (const Failure&) {
        throw Failure(QString("%1 did not appear within %2 s; the scene is %3").arg(name).arg(seconds).arg(scene()));
    }
}

void Driver::until(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no game time, even with 0 s.
    for (qint64 frames = qRound64(seconds / FrameSeconds); !condition(); --frames) {
        if (frames <= 0 || Application::exitStatus())
            throw Failure(QString("Still waiting after %1 s in %2").arg(seconds).arg(scene()));
        step();
    }
}

void Driver::suspend(double seconds) {
    // Focus goes before the pause and returns after it. No frame runs in between, so the game
    // meets the skipped time as one jump.
    _stage.setFocused(false);
    _stage.setPaused(true);
    Clock::skip(seconds);
    _stage.setPaused(false);
    _stage.setFocused(true);
}
