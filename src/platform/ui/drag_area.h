#pragma once

#include "platform/scene/properties.h"
#include "platform/time/event.h"

#include <QQuickItem>

// Reports mostly horizontal drags that start on it or on its children; taps and vertical drags stay theirs.
// Positions are in window pixels.
class DragArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<QPointF> onBeginDrag;
    Event<QPointF> onDrag;
    Event<QPointF> onEndDrag;

    DragArea();

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { follow(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { follow(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { follow(*event); }
    void mouseUngrabEvent() override { finish(); }

private:
    // True when the event belongs to a drag.
    bool follow(const QMouseEvent& event);
    void finish();

    QPointF _pressedAt;
    QPointF _position;
    bool _dragging = false;
};
