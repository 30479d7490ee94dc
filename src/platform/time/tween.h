#pragma once

#include "platform/time/event.h"

#include <QColor>
#include <QEasingCurve>

class QQuickItem;

// One value moving to a target. It is only a description: a Sequence plays it.
// The start value is read when the tween first plays. The default easing is OutQuad.
class Tween {
public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;

    static Tween value(Getter get, Setter set, double to, float seconds);
    // Any numeric property; the tween does nothing once the object has gone.
    static Tween property(QObject* object, const char* name, double to, float seconds);
    static Tween color(QObject* object, const QColor& to, float seconds);

    static Tween fade(QQuickItem* item, double opacity, float seconds);
    static Tween scale(QQuickItem* item, double scale, float seconds);
    // Degrees, clockwise.
    static Tween rotate(QQuickItem* item, double angle, float seconds);
    // These move the item's Offset, so they work whatever anchors or layout place it. Y grows downwards.
    static Tween moveX(QQuickItem* item, double x, float seconds);
    static Tween moveY(QQuickItem* item, double y, float seconds);

    Tween ease(QEasingCurve::Type easing) &&;

private:
    friend class Sequence;
    // Reads the start value and returns the function that applies a progress from 0 to 1.
    using Begin = std::function<Setter()>;

    Tween(Begin begin, float seconds);

    Begin _begin;
    float _seconds;
    QEasingCurve _easing = QEasingCurve::OutQuad;
};
