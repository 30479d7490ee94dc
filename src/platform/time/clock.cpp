/*
 * Keeps game time, which the scale can slow or stop, apart from the date, which follows real
 * seconds. After detachDate() the date no longer comes from the system and moves only through
 * advance() and skip().
 */
#include "platform/time/clock.h"

#include <algorithm>
#include <optional>

namespace {

struct {
    double time = 0;
    float deltaTime = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    std::optional<QDateTime> detachedAt;
    double sinceDetached = 0;
} state;

} // namespace

double Clock::time() {
    return state.time;
}

float Clock::deltaTime() {
    return state.deltaTime;
}

std::uint64_t Clock::frame() {
    return state.frame;
}

float Clock::timeScale() {
    return state.scale;
}

void Clock::setTimeScale(float scale) {
    state.scale = std::max(scale, 0.F);
}

QDateTime Clock::now() {
    return utcNow().toLocalTime();
}

QDateTime Clock::utcNow() {
    if (!state.detachedAt)
        return QDateTime::currentDateTimeUtc();
    return state.detachedAt->addMSecs(qRound64(state.sinceDetached * 1000));
}

void Clock::advance(double seconds) {
    ++state.frame;
    state.deltaTime = float(seconds * state.scale);
    // At scale 0.5, a frame of 0.02 seconds adds 0.01 to game time but the full 0.02 to a detached
    // date.
    state.time += seconds * state.scale;
    skip(seconds);
}

void Clock::detachDate(const QDateTime& start) {
    state.detachedAt = start.toUTC();
    state.sinceDetached = 0;
}

void Clock::skip(double seconds) {
    state.sinceDetached += seconds;
}
