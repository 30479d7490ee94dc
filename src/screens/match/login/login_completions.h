#pragma once

#include "core/app/game_manager.h"
#include "net/connexions.h"

// How many times the last login reports its success: once for each follow-up request, in any order. Only after the
// last of them is the previous period's summary sure to be there.
inline int loginCompletions() {
    return GameManager::cnx->changementPeriode && GameManager::cnx->demande59 ? 2 : 1;
}
