#pragma once

#include <array>

// The layout of a scene's banner areas.
enum class TemplateType { None, AdOnTop, PromoOnTop, BothOnTop };

constexpr auto enumNames(TemplateType) {
    return std::array{"None", "AdOnTop", "PromoOnTop", "BothOnTop"};
}
