#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace server {

// Milliseconds since 1970, UTC.
using Time = std::int64_t;

inline constexpr Time day = 24 * 60 * 60 * 1000;

Time now();

// "yyyy-MM-dd HH:mm:ss", UTC.
std::string formatTime(Time time);

// The game's time: the system's, unless a test sets it.
class Clock {
public:
    Time now() const { return _set ? *_set : server::now(); }
    void set(Time time) { _set = time; }

private:
    std::optional<Time> _set;
};

// From `start` up to, but without, `end`.
struct Period {
    Time start;
    Time end;
};

// Cuts time into ranking periods.
class Calendar {
public:
    // Periods of that length, one of which starts now; without a length, weeks from Monday to Monday.
    Calendar(std::optional<std::chrono::seconds> length, const Clock& clock);

    const Clock& clock() const { return _clock; }
    Period periodAt(Time time) const;
    Period current() const { return periodAt(_clock.now()); }
    Period previous() const { return periodAt(_clock.now() - _length); }

    // A period starts at the origin plus a whole number of lengths.
    Time origin() const { return _origin; }
    Time length() const { return _length; }

private:
    const Clock& _clock;
    Time _origin;
    Time _length;
};

} // namespace server
