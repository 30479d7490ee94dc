/*
 * Moves the strip to an offset, at once or over `speed` seconds, after killing any earlier move.
 */
#include "core/ui/tweens/list_slide_tween.h"

#include "platform/ui/offset.h"

void ListSlideTween::Slide(double endX, bool instant) {
    _sequence.kill();
    if (instant)
        Offset::of(object())->setX(endX);
    else
        _sequence = Sequence(this).append(Tween::moveX(object(), endX, speed));
}
