/*
 * Feeds its own mouse events and those of its children into follow(), which takes the mouse grab
 * once the pointer has clearly moved sideways. From then on it raises begin and drag events with
 * scene positions, and finish() ends the drag on release or on a lost grab.
 */
#include "platform/ui/drag_area.h"

#include "platform/time/guarded.h"

#include <QGuiApplication>
#include <QStyleHints>

DragArea::DragArea() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    return !child->keepMouseGrab() && follow(*static_cast<QMouseEvent*>(event));
}

bool DragArea::follow(const QMouseEvent& event) {
    _position = event.scenePosition();
    if (event.type() == QEvent::MouseButtonPress) {
        _pressedAt = _position;
        return false;
    }
    if (event.type() == QEvent::MouseButtonRelease) {
        const bool wasDragging = _dragging;
        finish();
        return wasDragging;
    }
    const QPointF moved = _position - _pressedAt;
    // With a start distance of 10, a move of (12, 15) has a threshold of 15 and stays with the
    // child, while (16, 15) begins a drag.
    const double threshold = std::max<double>(QGuiApplication::styleHints()->startDragDistance(), std::abs(moved.y()));
    if (!_dragging && std::abs(moved.x()) > threshold) {
        grabMouse();
        setKeepMouseGrab(true);
        _dragging = true;
        guarded([this] { onBeginDrag.raise(_pressedAt); });
    }
    if (_dragging)
        guarded([this] { onDrag.raise(_position); });
    return _dragging;
}

void DragArea::finish() {
    setKeepMouseGrab(false);
    // The flag is cleared before the event is raised, so a release followed by an ungrab ends the
    // drag once.
    if (std::exchange(_dragging, false))
        guarded([this] { onEndDrag.raise(_position); });
}
