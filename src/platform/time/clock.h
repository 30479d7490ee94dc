#pragma once

#include <QDateTime>

#include <cstdint>

// The one clock behind frames, waits, tweens, QML animations and the date. Times are in seconds.
class Clock {
public:
    // Game time at the start of this frame, and the length of the frame. Both follow the time scale.
    static double time();
    static float deltaTime();
    static std::uint64_t frame();

    static float timeScale();
    static void setTimeScale(float scale);

    // The date ignores the time scale.
    static QDateTime now();
    static QDateTime utcNow();

    // Starts a frame that comes `seconds` after the previous one.
    static void advance(double seconds);

    // From here on the date moves only with advance() and skip().
    static void detachDate(const QDateTime& start);
    // Moves a detached date without running a frame, as time spent in the background does.
    static void skip(double seconds);
};
