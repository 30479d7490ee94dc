/*
 * Hands out pooled banners and counts the open ones. CreateWindow() raises the count,
 * NotificationWindow::OnClose lowers it, and the last closing clears the whole panel through
 * reset().
 */
#include "screens/match/widgets/notification_panel_manager.h"

#include "platform/scene/objects.h"
#include "platform/time/routine.h"

#include <QGuiApplication>
#include <QStyleHints>

void NotificationPanelManager::awake() {
    destroyChildren(windowContainer);
    _windowPool.emplace(windowPrefab, windowContainer);
    reset();
}

void NotificationPanelManager::onEnable() {
    listen(NotificationWindow::OnClose, [this] {
        if (--_windowsCount <= 0)
            Close();
    });
}

NotificationWindowPtr NotificationPanelManager::CreateWindow() {
    QQuickItem* banner = _windowPool->Get();
    setAsLastSibling(banner);
    ++_windowsCount;
    // Only the banner that brings up the panel starts the interval; one that joins it does not
    // prolong it.
    if (!canvas->isVisible()) {
        setSettling(true);
        const float interval = float(QGuiApplication::styleHints()->mouseDoubleClickInterval()) / 1000;
        Routines::after(_stack, interval, [this] { setSettling(false); });
    }
    canvas->setVisible(true);
    return std::make_shared<NotificationWindow>(*this, banner, _stack);
}

void NotificationPanelManager::OnBackgroundClick() {
    if (closesOnTap() && !settling())
        Close();
}

void NotificationPanelManager::Close() {
    reset();
    OnClose.raise();
}

void NotificationPanelManager::reset() {
    // Ended before the banners return to the pool, so that a message still held by a caller finds
    // its owner gone and leaves them alone.
    _stack.endLifetime();
    _windowPool->RemoveAll();
    _windowsCount = 0;
    setClosesOnTap(false);
    setSettling(false);
    canvas->setVisible(false);
}
