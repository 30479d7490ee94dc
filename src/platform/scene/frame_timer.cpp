/*
 * Notes when the application last handled an event other than a timer's, and picks the interval
 * anew at each beat: 16 ms up to 100 ms after such an event, 50 ms beyond that.
 */
#include "platform/scene/frame_timer.h"

#include <QCoreApplication>

namespace {

constexpr int MillisecondsBeforeRest = 100;

} // namespace

FrameTimer::FrameTimer() {
    setTimerType(Qt::PreciseTimer);
    // Connected before any slot of a user, so a hurry() made in such a slot is not undone by the
    // same beat.
    connect(this, &QTimer::timeout, this, &FrameTimer::choosePace);
    QCoreApplication::instance()->installEventFilter(this);
    _sinceActivity.start();
}

bool FrameTimer::eventFilter(QObject*, QEvent* event) {
    // Timer events do not count, or the beat would keep itself from ever resting.
    if (event->type() != QEvent::Timer) {
        _sinceActivity.start();
        if (intervalAsDuration() == RestInterval)
            hurry();
    }
    return false;
}

void FrameTimer::choosePace() {
    const auto pace = _sinceActivity.hasExpired(MillisecondsBeforeRest) ? RestInterval : BusyInterval;
    // Setting it again would restart the beat, and so stretch every frame.
    if (pace != intervalAsDuration())
        setInterval(pace);
}
