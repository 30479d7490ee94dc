/*
 * Answers, relaunches or cancels one lobby entry, naming the challenge to the server by the
 * opponent's code. Relancer() and Annuler() change the lobby before their request leaves and do
 * not wait for its answer. Creation, removal and destruction are announced through static events.
 */
#include "model/match/pre_defi.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"

PreDefi::PreDefi(const QString& idfb, bool chargeAvatar)
    : Adversaire(PlayersManager::Create(idfb, {}, false, chargeAvatar)) {
    // Passes a bare pointer because shared_from_this() does not work until the constructor has
    // returned.
    OnPreDefiCreated.raise(this);
}

PreDefi::~PreDefi() {
    OnPreDefiDestroyed.raise(this);
}

void PreDefi::Jouer() const {
    GameManager::cnx->CnxRepondre(Code_adv());
}

void PreDefi::Relancer() {
    // The lobby redraws at once, and may drop this entry as it does.
    const QString code = Code_adv();
    Etat = 2;
    GameManager::cnx->DispatchEventLobby();
    GameManager::cnx->CnxActionDefi(code, Connexions::CNX_ACTION_DEFI_RELANCER);
}

void PreDefi::Annuler() {
    // Keeps the entry alive after the lobby lists drop it, as the event and the opponent's code
    // are still needed.
    const PreDefiPtr self = shared_from_this();
    // A failure while the lobby is updated is only logged, so that the removal is still announced
    // and the server still told.
    try {
        leaveLobby();
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    OnPreDefiRemoved.raise(self);
    GameManager::cnx->CnxActionDefi(Code_adv(), Connexions::CNX_ACTION_DEFI_ANNULER);
}

void PreDefi::leaveLobby() {
    PlayersManager& players = *GameManager::playersManager;
    players.SetThisPlayerInLobby(Adversaire, players.moi->getAllAmis(), 0);
    players.restaureInvitable(Adversaire);
    // Only challenges to play count towards the badge, so an entry that was not among them is
    // taken off the waiting list and the count stays.
    if (!players.DefisAJouer.removeOne(shared_from_this())) {
        players.DefisEnAttente.removeOne(shared_from_this());
        return;
    }
    players.decrementMatchCount();
    GameManager::cnx->SetBadge(players.matchCount());
}
