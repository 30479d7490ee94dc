/*
 * Divides time into equal periods counted from an origin, and reads and prints the UTC
 * milliseconds in which they are measured.
 */
#include "server/game/calendar.h"

#include <ctime>

namespace server {

using namespace std::chrono;

// 1 January 1970 was a Thursday, so the first Monday came four days later.
constexpr Time firstMonday = 4 * day;

Time now() {
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string formatTime(Time time) {
    const std::time_t wholeSeconds = time / 1000;
    std::tm fields{};
    char text[32];
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", gmtime_r(&wholeSeconds, &fields))};
}

Calendar::Calendar(std::optional<seconds> length, const Clock& clock)
    : _clock(clock), _origin(length ? clock.now() : firstMonday),
      _length(length ? milliseconds(*length).count() : 7 * day) {}

Period Calendar::periodAt(Time time) const {
    // With origin 4 and length 7, time 2 gives -2, then 5, so its period runs from -3 to 4.
    const Time elapsed = ((time - _origin) % _length + _length) % _length; // never negative, even before the origin
    return {time - elapsed, time - elapsed + _length};
}

} // namespace server
