#pragma once

// The choice of the playlist that a match is played on.
class GameChoiceScript {
public:
    enum class Tab { Favorites, Series, Movies };
    static constexpr Tab DEFAULT_TAB = Tab::Movies;

    // The tab of the next visit only.
    static inline Tab selectTab = DEFAULT_TAB;
};
