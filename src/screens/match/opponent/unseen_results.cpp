/*
 * Looks for a previous challenge whose results are still to be shown and, if there is one, flags
 * it in MatchManager and changes the scene; on true the caller must not navigate itself.
 */
#include "screens/match/opponent/unseen_results.h"

#include "core/app/game_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"

bool openUnseenResults() {
    const DefiPtr previous = GameManager::playersManager->DefiPrecedent;
    // An id already in defiIdList counts like no previous challenge at all.
    if (!previous || MatchManager::instance()->defiIdList.contains(previous->IdDefi))
        return false;
    // Set before the scene change, so that the results scene finds the flag in place.
    MatchManager::instance()->previousResults = true;
    GameManager::instance()->goToScene("GameQuizResults");
    return true;
}
