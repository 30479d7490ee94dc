/*
 * An event filter on the window latches a back key press in a flag, which holds until endFrame()
 * clears it.
 */
#include "platform/device/input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWindow>

namespace {

bool backKey = false;

class Watcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool isBack = key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape;
        // A held key counts once, as its repeats don't set the flag, yet they are still kept from
        // the window.
        backKey |= isBack && !key->isAutoRepeat();
        return isBack;
    }
};

} // namespace

bool Input::backKeyDown() {
    return backKey;
}

void Input::setDragThreshold(int distance) {
    QGuiApplication::styleHints()->setStartDragDistance(distance);
}

void Input::watch(QWindow* window) {
    // The window owns the filter and deletes it.
    window->installEventFilter(new Watcher(window));
}

void Input::endFrame() {
    backKey = false;
}
