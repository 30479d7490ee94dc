/*
 * Takes one message through a pooled banner: Load() shows a turning icon, Display() applies the
 * public fields, and the banner closes after the delay. Both do nothing once `_stack` has ended,
 * since the banner may then serve another message. The callbacks hold a shared pointer, so the
 * message can outlive its caller's.
 */
#include "screens/match/widgets/notification_window.h"

#include "platform/scene/objects.h"
#include "screens/match/widgets/notification_panel_manager.h"

namespace {

void showText(Label* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

NotificationWindow::NotificationWindow(const NotificationPanelManager& manager, QQuickItem* instance, Owner stack)
    : _manager(manager), _behaviour(getComponent<NotificationWindowBehaviour>(instance)), _stack(std::move(stack)) {
    reset();
}

void NotificationWindow::Load() {
    if (!_stack.alive())
        return;
    // An earlier Display() may have scheduled a closing, which would take the banner away during
    // the loading.
    _closing.stop();
    showText(_behaviour->message, {});
    _behaviour->icon->setSprite(_manager.loadingSprite);
    _behaviour->icon->setColor(_manager.loadingColor);
    if (!_isOpen)
        open({});
    _behaviour->iconRotateTween->Stop();
    _behaviour->iconRotateTween->Play();
}

void NotificationWindow::Display() {
    if (!_stack.alive())
        return;
    _behaviour->icon->setSprite(iconSprite);
    _behaviour->icon->setColor(iconColor);
    _behaviour->iconRotateTween->Stop();
    showText(_behaviour->message, message);
    showText(_behaviour->tip, tip);
    // A banner that is already open starts its delay now. Otherwise the delay starts when the
    // opening tween ends, so the tween takes nothing from the reading time.
    if (_isOpen)
        scheduleClosing();
    else
        open([this] { scheduleClosing(); });
}

void NotificationWindow::open(Action then) {
    _behaviour->object()->setVisible(true);
    _behaviour->container->setVisible(true);
    _behaviour->scaleTween->Open([self = shared_from_this(), then = std::move(then)] {
        self->_isOpen = true;
        if (then)
            then();
    });
}

void NotificationWindow::scheduleClosing() {
    _closing.stop();
    _closing = Routines::after(
        _stack, delay, [self = shared_from_this()] { self->_behaviour->scaleTween->Close([self] { self->close(); }); });
}

void NotificationWindow::close() {
    // Comes before the event, because for the last banner the manager answers by returning them
    // all to the pool.
    reset();
    OnClose.raise();
}

// Clears the public fields too, so they must be filled again before another Display().
void NotificationWindow::reset() {
    message.clear();
    tip.clear();
    iconSprite = {};
    iconColor = Qt::white;
    delay = _manager.defaultAutoCloseDelay;
    _isOpen = false;
    showText(_behaviour->message, {});
    showText(_behaviour->tip, {});
    _behaviour->iconRotateTween->Stop();
    _behaviour->container->setVisible(false);
    _behaviour->object()->setVisible(false);
}
