/*
 * Lets a FrameTimer beat undisturbed until it slows to its rest interval, then checks that an
 * event makes it due at once.
 */
#include "platform/scene/frame_timer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <gtest/gtest.h>

namespace {

void awaitBeat(const FrameTimer& timer) {
    QEventLoop loop;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

TEST(FrameTimer, RestsWhileNothingHappensAndWakesAtOnce) {
    FrameTimer timer;
    timer.start();
    for (int beat = 0; beat < 30; ++beat)
        if (awaitBeat(timer); timer.intervalAsDuration() == FrameTimer::RestInterval)
            break;
    ASSERT_EQ(timer.intervalAsDuration(), FrameTimer::RestInterval);

    // This object has no tie to the timer, so delivering an event to it is enough to wake the
    // timer.
    QObject receiver;
    QEvent press(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &press);
    EXPECT_EQ(timer.remainingTime(), 0);
}
