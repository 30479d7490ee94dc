/*
 * Builds tweens as a begin function and a duration. Calling begin captures the start value and
 * returns a setter that maps eased progress to a value. The item helpers all go through
 * property(), which in turn uses value(); color() has its own begin because it blends four
 * channels.
 */
#include "platform/time/tween.h"

#include "platform/ui/offset.h"

#include <cmath>

// A negative duration becomes 0, which a Sequence applies in a single step at progress 1.
Tween::Tween(Begin begin, float seconds) : _begin(std::move(begin)), _seconds(std::max(seconds, 0.F)) {}

Tween Tween::value(Getter get, Setter set, double to, float seconds) {
    const auto begin = [get = std::move(get), set = std::move(set), to]() -> Setter {
        // From 10 to 20, a progress of 0.25 sets 12.5. Easing curves that overshoot carry the
        // value past the target for a while.
        return [set, from = get(), to](double progress) { set(std::lerp(from, to, progress)); };
    };
    return {begin, seconds};
}

Tween Tween::property(QObject* object, const char* name, double to, float seconds) {
    const QPointer target = object;
    // Only the pointer to the name is captured, so the string must outlive the tween, as a literal
    // does.
    const auto get = [target, name] { return target ? target->property(name).toDouble() : 0; };
    const auto set = [target, name](double value) {
        if (target)
            target->setProperty(name, value);
    };
    return value(get, set, to, seconds);
}

Tween Tween::color(QObject* object, const QColor& to, float seconds) {
    const auto begin = [target = QPointer(object), to]() -> Setter {
        const QColor from = target ? target->property("color").value<QColor>() : to;
        return [target, from, to](double progress) {
            const auto mix = [&](float (QColor::*channel)() const) {
                // Curves such as OutBack go beyond 1, so each channel is brought back into the
                // range of a color.
                return std::clamp(std::lerp((from.*channel)(), (to.*channel)(), float(progress)), 0.F, 1.F);
            };
            if (target)
                target->setProperty("color", QColor::fromRgbF(mix(&QColor::redF), mix(&QColor::greenF),
                                                              mix(&QColor::blueF), mix(&QColor::alphaF)));
        };
    };
    return {begin, seconds};
}

Tween Tween::fade(QQuickItem* item, double opacity, float seconds) {
    return property(item, "opacity", opacity, seconds);
}

Tween Tween::scale(QQuickItem* item, double scale, float seconds) {
    return property(item, "scale", scale, seconds);
}

Tween Tween::rotate(QQuickItem* item, double angle, float seconds) {
    return property(item, "rotation", angle, seconds);
}

Tween Tween::moveX(QQuickItem* item, double x, float seconds) {
    // The Offset is looked up when the tween is made, not when it first plays.
    return property(Offset::of(item), "x", x, seconds);
}

Tween Tween::moveY(QQuickItem* item, double y, float seconds) {
    return property(Offset::of(item), "y", y, seconds);
}

Tween Tween::ease(QEasingCurve::Type easing) && {
    _easing = easing;
    return std::move(*this);
}
