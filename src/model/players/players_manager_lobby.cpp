/*
 * Keeps the friends' lobby flags and the saved opponents in step with the two match lists,
 * DefisAJouer and DefisEnAttente. Friends are matched to opponents by Facebook id or by short
 * name, and flagged with the list they were found in. Saved opponents who are also in the lobby
 * are dropped, and the remaining list is stored.
 */
#include "model/players/players_manager.h"

#include "core/log/log.h"
#include "model/match/pre_defi.h"

namespace {

// An invited friend has no Facebook id in the lobby yet: only the pseudo that the server made from his names.
PlayerPtr findFriend(const PlayerList& friends, const PlayerPtr& opponent) {
    if (!opponent)
        return nullptr;
    const auto isOpponent = [&](const PlayerPtr& player) {
        const QString name = Player::shortName(player->FirstnameInvitableFB, player->LastnameInvitableFB);
        // Both tests refuse empty values, since two players without an id would otherwise match
        // each other.
        return (!opponent->getIDFB().isEmpty() && player->getIDFB() == opponent->getIDFB()) ||
               (!name.isEmpty() && name == opponent->Pseudo());
    };
    const auto found = std::ranges::find_if(friends, isOpponent);
    return found == friends.end() ? nullptr : *found;
}

} // namespace

void PlayersManager::setMatchCount(int challenges) {
    _matchCount = challenges;
    OnMatchCountChanged.raise();
}

void PlayersManager::decrementMatchCount() {
    // The floor is applied before the subtraction, so 3 becomes 2 while 0 stays 0.
    setMatchCount(std::max(_matchCount, 1) - 1);
}

PlayerList PlayersManager::lobbyOpponents() const {
    PlayerList opponents;
    for (const PreDefiPtr& entry : DefisAJouer + DefisEnAttente)
        opponents.append(entry->Adversaire);
    return opponents;
}

void PlayersManager::CheckAmisInLobby() {
    const PlayerList friends = moi->getAllAmis();
    // Cleared first, so that a friend whose match has gone does not keep an old status.
    for (const PlayerPtr& player : friends)
        player->InLobby = 0;
    for (const PreDefiPtr& entry : std::as_const(DefisAJouer))
        SetThisPlayerInLobby(entry->Adversaire, friends, 1);
    // Runs second, so a friend present in both lists ends with 2.
    for (const PreDefiPtr& entry : std::as_const(DefisEnAttente))
        SetThisPlayerInLobby(entry->Adversaire, friends, 2);
}

void PlayersManager::SetThisPlayerInLobby(const PlayerPtr& adv, const PlayerList& friends, int status) {
    const PlayerPtr player = findFriend(friends, adv);
    if (!player)
        return;
    player->InLobby = status;
    if (player->Code.isEmpty())
        player->Code = adv->Code;
}

void PlayersManager::restaureInvitable(const PlayerPtr& adv) {
    const PlayerPtr player = findFriend(moi->getAmisInvitables(), adv);
    // The exchange clears the saved mark, so the flag is given back once and a repeated call
    // changes nothing.
    if (player && std::exchange(player->InvitableFriendSav, false))
        player->InvitableFriend = true;
}

const PlayerList& PlayersManager::GetListeJoueursSauvegardes() {
    if (ListeJoueursSauvegardes.isEmpty())
        return ListeJoueursSauvegardes;

    QStringList lobbyPseudos;
    for (const PlayerPtr& opponent : lobbyOpponents())
        lobbyPseudos << opponent->Pseudo().toLower();

    // The survivors are gathered apart because SauvegardeListe replaces ListeJoueursSauvegardes,
    // which is the list returned below.
    PlayerList kept;
    for (const PlayerPtr& saved : std::as_const(ListeJoueursSauvegardes)) {
        if (lobbyPseudos.contains(saved->Pseudo().toLower()))
            Log::Info("Player", "SUPRESSION " + saved->Pseudo());
        else
            kept.append(saved);
    }
    Log::Info("Player", "SAUVEGARDE DANS GETLIST " + QString::number(kept.size()));
    Player::SauvegardeListe(kept);
    return ListeJoueursSauvegardes;
}
