/*
 * Moves a linear progress from 0 to 1 over the excerpt's length and reports the seconds reached,
 * whether it ran out or was stopped.
 */
#include "screens/music/panel/music_progress_tween.h"

void MusicProgressTween::Play(float length) {
    _sequence.kill();
    _length = length;
    setProgress(0);
    setIsRunning(true);
    _sequence = Sequence(this)
                    .append(Tween::property(this, "progress", 1, length).ease(QEasingCurve::Linear))
                    .onComplete([this] { Stop(); });
}

void MusicProgressTween::Stop() {
    if (!_isRunning)
        return;
    // Read before the reset: 0.25 of 30 seconds reports 7.5.
    const float elapsed = float(_progress) * _length;
    _sequence.pause();
    setProgress(0);
    setIsRunning(false);
    OnStop.raise(elapsed);
}
