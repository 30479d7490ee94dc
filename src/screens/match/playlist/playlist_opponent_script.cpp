/*
 * Shows the opponent's avatar, flag and name above the playlist choice. start() settles who the
 * opponent is and fills the scene, and from then on the listener set in onEnable() replaces the
 * avatar when a new one arrives.
 */
#include "screens/match/playlist/playlist_opponent_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/widgets/show_avatar_manager.h"

void PlaylistOpponentScript::onEnable() {
    const auto refresh = [this](const PlayerPtr& player) {
        // The event is raised for other players too, hence the comparison.
        if (player && player == opponent)
            avatar->setSprite(player->getAvatarSprite());
    };
    // Catches up with an avatar that changed while the component was disabled. Before start() has
    // set the opponent this does nothing.
    refresh(opponent);
    listen(GameManager::playersManager->OnAvatarChanged, refresh);
}

void PlaylistOpponentScript::start() {
    const MatchManager& match = *MatchManager::instance();
    // Solo shows the player's own avatar. No opponent outside solo means a random one, named by a
    // translated text below.
    opponent = match.soloMode ? GameManager::playersManager->moi : match.player;
    if (opponent) {
        avatar->setSprite(opponent->getAvatarSprite());
        countryFlag->setSprite(flagOf(opponent));
    }

    // There is no one to look up in a random match, and in solo it would be the player.
    avatarButton->setInteractable(opponent && !match.soloMode);
    ShowAvatarManager::bind(avatarButton, opponent, true);

    const QString name = opponent ? opponent->DisplayName() : translate("RandomOpponent");
    QString text = translate(match.soloMode ? "GameChoice.PlaylistTextSolo" : "GameChoice.PlaylistText");
    description->setText(text.replace("{x}", name).toUpper());
}
