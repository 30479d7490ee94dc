/*
 * Builds a paused, endless pulse in Init(), which Play() restarts and Stop() halts.
 */
#include "core/ui/tweens/pulse_tween.h"

void PulseTween::Init(bool withColor) {
    _baseColor = withColor ? object()->property("color").value<QColor>() : QColor();
    _sequence.kill();
    _sequence = Sequence(this);
    // The pause belongs to the loop, so it precedes each burst: by default 2 s, then four moves of
    // 0.12 s.
    _sequence.appendInterval(delay).loops(Sequence::Forever).pause();
    for (int i = 0; i < repetitions; ++i) {
        appendMove(scale, color);
        appendMove(1, _baseColor);
    }
}

void PulseTween::Stop() {
    if (!_sequence)
        return;
    _sequence.pause();
    // Pausing can freeze a swell halfway, so size and colour are restored by hand.
    object()->setScale(1);
    if (_baseColor.isValid())
        object()->setProperty("color", _baseColor);
}

void PulseTween::appendMove(float toScale, const QColor& toColor) {
    _sequence.append(Tween::scale(object(), toScale, duration));
    if (_baseColor.isValid())
        _sequence.join(Tween::color(object(), toColor, duration));
}
