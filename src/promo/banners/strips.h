#pragma once

#include "core/config/settings.h"

// The height of the ad strip. Whatever the settings file says, it leaves every screen the room that it needs.
inline double adStripHeight() {
    constexpr float Tallest = 120;
    return std::clamp(Settings::BannersSettings::adAreaHeight, 0.F, Tallest);
}
