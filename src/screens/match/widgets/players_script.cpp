/*
 * Fills the header's two sides from a match, and draws each player's experience as a row of five
 * stars.
 */
#include "screens/match/widgets/players_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "model/match/defi.h"
#include "model/players/players_manager.h"
#include "platform/scene/objects.h"
#include "screens/match/rows/player_display.h"

namespace {

constexpr int Stars = 5;

} // namespace

void PlayersScript::SetPlayers(const DefiPtr& defi, bool showScore) {
    _avatars.clear();
    show(*leftSide, GameManager::playersManager->moi, defi->ScoreMoi(), showScore);
    if (defi->Lautre())
        show(*rightSide, defi->Lautre(), defi->ScoreLautre(), showScore);
}

void PlayersScript::show(const PlayerSideBehaviour& side, const PlayerPtr& player, int score, bool showScore) {
    _avatars.show(player, side.playerAvatar);
    side.playerFlag->setSprite(flagOf(player));
    side.playerName->setText(player->DisplayName());
    side.playerScore->setText(QString::number(score));
    side.playerScore->setVisible(showScore);
    showStars(side.starPanel, player->Exp);
}

void PlayersScript::showStars(QQuickItem* panel, int exp) {
    destroyChildren(panel);
    // At least 1, because a setting of 0 would make the remainder below divide by zero. The 64-bit
    // type keeps the products from overflowing.
    const qint64 pieces = std::max(1, Settings::Star::pieces);
    for (int star = 0; star < Stars; ++star) {
        // With 100 pieces a star and an experience of 230, stars 0 and 1 are on, star 2 is in
        // progress with 1 - 30 / 100 = 0.7, and the last two are off. Exactly 200 gives two stars
        // on and none in progress.
        if (exp <= star * pieces)
            instantiate(starOff, panel);
        else if (exp >= (star + 1) * pieces)
            instantiate(starOn, panel);
        else
            instantiate(starProgress, panel)->setProperty("fillAmount", 1 - double(exp % pieces) / double(pieces));
    }
}
