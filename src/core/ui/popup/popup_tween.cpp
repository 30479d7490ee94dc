/*
 * Fades the background and moves the popup in one shared sequence, which each new slide kills
 * before it starts its own.
 */
#include "core/ui/popup/popup_tween.h"

#include "platform/ui/offset.h"

void PopupTween::Open() {
    slide(backgroundAlpha, 0);
}

void PopupTween::Close(Action done) {
    slide(0, outsidePosX).onComplete([this, done = std::move(done)] {
        Reset();
        done();
    });
}

void PopupTween::Reset() {
    _sequence.kill();
    background->setOpacity(0);
    // Back to the left edge: Close() ends at +700, yet the next opening must start from -700.
    Offset::of(popup)->setX(-outsidePosX);
}

Sequence& PopupTween::slide(float alpha, float x) {
    _sequence.kill();
    _sequence = Sequence(this);
    return _sequence.append(Tween::fade(background, alpha, backgroundDuration))
        .join(Tween::moveX(popup, x, popupDuration).ease(QEasingCurve::InOutBack));
}
