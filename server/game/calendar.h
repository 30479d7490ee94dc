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

// From `start` up to, but without, `end`.
struct Period {
    Time start;
    Time end;
};

// Cuts time into ranking periods.
class Calendar {
public:
    // Periods of that length, one of which starts now; without a length, weeks from Monday to Monday.
    explicit Calendar(std::optional<std::chrono::seconds> length);

    Period periodAt(Time time) const;
    Period current() const { return periodAt(now()); }
    Period previous() const { return periodAt(now() - _length); }

    // A period starts at the origin plus a whole number of lengths.
    Time origin() const { return _origin; }
    Time length() const { return _length; }

private:
    Time _origin;
    Time _length;
};

} // namespace server
