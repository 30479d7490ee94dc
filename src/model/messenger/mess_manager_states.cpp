/*
 * Reads Player::NbMess, one number with three meanings: from 0 up it counts messages, four values
 * from -999 to -996 are states, and any other negative one is the matches still to play. The
 * overloads for challenges and lobby entries reduce to the opponent, and a null at either level
 * gives Rien or 0. My own unread count and my messenger's off state share this field on `moi`, so
 * setting one replaces the other.
 */
#include "model/messenger/mess_manager.h"

#include "core/app/game_manager.h"
#include "model/match/defi.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"

namespace {

PlayerPtr opponentIn(const DefiPtr& defi) {
    return defi ? defi->Lautre() : nullptr;
}

PlayerPtr opponentIn(const PreDefiPtr& entry) {
    return entry ? entry->Adversaire : nullptr;
}

} // namespace

MessManager::Etat MessManager::GetEtat(const PlayerPtr& player) {
    // An invitable friend is Rien whatever his NbMess holds, so this comes before the number is
    // read.
    if (!player || player->InvitableFriend)
        return Etat::Rien;
    switch (player->NbMess) {
    case 0:
        return Etat::ZeroMess;
    case noMessenger:
        return Etat::Rien;
    case messengerOff:
        return Etat::Isole;
    case blacklistedByMe:
        return Etat::BlacklisteParMoi;
    case blacklistedByHim:
        return Etat::BlacklisteParLautre;
    default:
        // The named values are dealt with above, so 5 is UnMess, while -3 is Bloque with three
        // matches to go.
        return player->NbMess > 0 ? Etat::UnMess : Etat::Bloque;
    }
}

MessManager::Etat MessManager::GetEtat(const PreDefiPtr& entry) {
    return GetEtat(opponentIn(entry));
}

int MessManager::GetNbMess(const PlayerPtr& player) {
    return player ? std::max(player->NbMess, 0) : 0;
}

int MessManager::GetNbMess(const DefiPtr& defi) {
    return GetNbMess(opponentIn(defi));
}

int MessManager::GetNbMess(const PreDefiPtr& entry) {
    return GetNbMess(opponentIn(entry));
}

int MessManager::GetNbPartiesRestantesAvantMess(const PlayerPtr& player) {
    // -3 gives 3, and 4 gives 0. The lower bound is one above the smallest int, whose negation
    // would overflow. The result is a number of matches only in the Bloque state: -998 would give
    // 998.
    return player ? -std::clamp(player->NbMess, -std::numeric_limits<int>::max(), 0) : 0;
}

int MessManager::GetNbPartiesRestantesAvantMess(const DefiPtr& defi) {
    return GetNbPartiesRestantesAvantMess(opponentIn(defi));
}

int MessManager::GetNbPartiesRestantesAvantMess(const PreDefiPtr& entry) {
    return GetNbPartiesRestantesAvantMess(opponentIn(entry));
}

bool MessManager::isEnabled() {
    return GetEtat(GameManager::playersManager->moi) != Etat::Isole;
}

int MessManager::NbMessagesNonLus() {
    // Returned as it stands, unlike GetNbMess(): it is -997 while my messenger is off.
    return GameManager::playersManager->moi->NbMess;
}

void MessManager::setNbMessagesNonLus(int count) {
    GameManager::playersManager->moi->NbMess = count;
}
