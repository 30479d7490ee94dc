#pragma once

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"

// The leaderboards of the current period.
class ClassementGeneral {
public:
    enum class Tab { tv, cine };

    // The tab last selected. To choose the first view of the next showing, call requestTab().
    static inline Tab selectTab = Tab::cine;

    static void requestTab(Tab tab) {
        selectTab = tab;
        GameManager::playersManager->CurrentCategClassement = tab == Tab::tv ? "tv" : "film";
        GameManager::playersManager->ListeJoueursClassement.reset();
    }
};
