/*
 * Fills one player's half of a result row from his answer, then keeps the picture in step with
 * later avatar changes.
 */
#include "screens/match/results/music_results_scores_panel_behaviour.h"

#include "core/app/game_manager.h"
#include "core/l10n/culture.h"
#include "model/players/players_manager.h"

void Charactor::show(const PlayerPtr& player, const Reponse& answer, int rightAnswer) {
    object()->setVisible(true);
    setRight(answer.NuReponse == rightAnswer);
    // One decimal in the locale's format: a TempsReponse of 12345 reads "12.3 s" in English.
    score->setText(right() ? Culture::locale().toString(answer.TempsReponse / 1000.0, 'f', 1) + " s" : QString());
    score->setVisible(right());
    avatar->setSprite(player->getAvatarSprite());
    GameManager::playersManager->OnAvatarChanged.add(this, [this, player](const PlayerPtr& changed) {
        if (changed == player)
            avatar->setSprite(player->getAvatarSprite());
    });
}
