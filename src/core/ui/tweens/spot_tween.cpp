/*
 * Builds a paused, endless swing there and back, two `duration`s a round.
 */
#include "core/ui/tweens/spot_tween.h"

void SpotTween::awake() {
    // A light without a sprite is hidden and gets no swing.
    if (!image->sprite())
        return object()->setVisible(false);
    object()->setRotation(startAngle);
    _sequence = Sequence(this);
    _sequence.append(Tween::rotate(object(), endAngle, duration).ease(QEasingCurve::InOutQuad))
        .append(Tween::rotate(object(), startAngle, duration).ease(QEasingCurve::InOutQuad))
        .loops(Sequence::Forever)
        .pause();
}
