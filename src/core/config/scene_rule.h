#pragma once

#include <QMap>

// Which banners a scene may show.
struct SceneRule {
    bool allowAd = false;
    bool allowPromo = false;

    bool operator==(const SceneRule&) const = default;

    static const SceneRule noneRule, noPromoRule, noAdRule, bothRule;
    // By server code: the tens digit allows ads, the units digit promos.
    static const QMap<int, SceneRule> serverMatching;
};

inline constexpr SceneRule SceneRule::noneRule{false, false};
inline constexpr SceneRule SceneRule::noPromoRule{true, false};
inline constexpr SceneRule SceneRule::noAdRule{false, true};
inline constexpr SceneRule SceneRule::bothRule{true, true};
inline const QMap<int, SceneRule> SceneRule::serverMatching{
    {0, noneRule}, {1, noAdRule}, {10, noPromoRule}, {11, bothRule}};
