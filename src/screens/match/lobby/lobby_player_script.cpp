/*
 * Shows the player's avatar through a registry that is emptied on disable, and redraws flag and
 * name when a property of that player changes. The first refresh() is explicit, since the listener
 * hears only later changes.
 */
#include "screens/match/lobby/lobby_player_script.h"

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"
#include "screens/match/rows/player_display.h"

void LobbyPlayerScript::onEnable() {
    _avatars.show(GameManager::playersManager->moi, myAvatar);
    listen(Player::OnPropertyChanged, [this](const PlayerPtr& player, const QString&) {
        if (player == GameManager::playersManager->moi)
            refresh();
    });
    refresh();
}

void LobbyPlayerScript::refresh() {
    const PlayerPtr& me = GameManager::playersManager->moi;
    myFlag->setSprite(flagOf(me));
    myName->setText(me->DisplayName());
}
