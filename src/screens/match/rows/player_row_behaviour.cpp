/*
 * Fills in the name, country and avatar button that player rows share.
 */
#include "screens/match/rows/player_row_behaviour.h"

#include "model/players/player.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/widgets/show_avatar_manager.h"

void PlayerRowBehaviour::showIdentity(const PlayerPtr& player, Label* name, bool showCountry) {
    name->setText(player->DisplayName().toUpper());
    // Both country widgets hide together when the caller declines them or the player has no
    // country, so neither shows stale content.
    const bool hasCountry = showCountry && !player->Pays().isEmpty();
    countryFlag->setVisible(hasCountry);
    countryCode->setVisible(hasCountry);
    if (hasCountry) {
        countryFlag->setSprite(flagOf(player));
        countryCode->setText(player->Pays().toUpper());
    }
    ShowAvatarManager::bind(avatarDetail, player, true);
}
