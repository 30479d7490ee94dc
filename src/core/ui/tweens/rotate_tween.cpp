/*
 * Prepares an endless turn, paused until played.
 */
#include "core/ui/tweens/rotate_tween.h"

void RotateTween::awake() {
    _sequence = Sequence(this);
    _sequence.append(Tween::rotate(object(), 360, duration).ease(QEasingCurve::Linear))
        .loops(Sequence::Forever)
        .pause();
}

void RotateTween::Stop() {
    // Rewinds first, so that the next Play() starts from 0 degrees.
    _sequence.restart().pause();
    object()->setRotation(0);
}
