/*
 * Shows the current player and rewrites all the labels whenever one of that player's properties
 * changes.
 */
#include "screens/social/profile/account_panel_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/culture.h"
#include "model/players/players_manager.h"

void AccountPanelScript::onEnable() {
    _avatar.show(GameManager::playersManager->moi, playerAvatar);
    refresh();
    listen(Player::OnPropertyChanged, [this](const PlayerPtr& player, const QString& property) {
        // The event serves all players, so those of others are dropped here; moi is read at each
        // event, not captured.
        if (player != GameManager::playersManager->moi)
            return;
        log("Propriété changée : " + property);
        refresh();
    });
}

void AccountPanelScript::refresh() {
    const Player& me = *GameManager::playersManager->moi;
    playerName->setText(me.DisplayName());
    playerEmail->setText(me.DisplayEmail());
    playerEmail->setVisible(!me.DisplayEmail().isEmpty());
    // Without a date the former text stays in the label, and the next line hides it.
    if (const auto birthDate = me.DateNaiss())
        playerBirthDate->setText(Culture::format(birthDate->startOfDay(), Culture::dateFormat));
    playerBirthDate->setVisible(me.DateNaiss().has_value());
}
