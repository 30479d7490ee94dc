/*
 * Fills one player's panel, then keeps its avatar and score current. Init() comes first, because
 * refreshAvatar() compares each reported player with the one stored there. SetScore() sets the
 * value from which IncrementScore() counts.
 */
#include "screens/match/top_bar/top_bar_panel_behaviour.h"

#include "core/app/game_manager.h"
#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/experience/experience_manager.h"
#include "model/players/players_manager.h"

void TopBarPanelBehaviour::Init(const PlayerPtr& player, bool previousMatch) {
    _player = player;
    // In capitals, as the rows of the lobby show it: a guest's name is the word for "guest" in lower case.
    name->setText(player->DisplayName().toUpper());
    countryFlag->setSprite(CountryManager::instance()->GetFlagSprite(player->Pays()));
    SetExperience(previousMatch ? player->ExpDefiPrec : player->Exp);
    refreshAvatar(player);
    listen(GameManager::playersManager->OnAvatarChanged, &TopBarPanelBehaviour::refreshAvatar);
}

void TopBarPanelBehaviour::refreshAvatar(const PlayerPtr& player) {
    // The event may concern another player, who is ignored. Without a sprite, the image keeps what
    // it shows.
    if (player == _player && player->getAvatarSprite())
        avatar->setSprite(player->getAvatarSprite());
}

void TopBarPanelBehaviour::SetExperience(int xp) {
    ExperienceManager::instance()->SetSymbols(xp, experiencePanel);
}

void TopBarPanelBehaviour::SetScore(int value) {
    _scoreValue = value;
    score->setText(value == Waiting ? translate("Waiting") : QString::number(value));
    // A number leaves the colour alone, so a green or red set by MatchHeader::showOutcome() stays.
    if (value == Waiting)
        score->setColor(ResourcesManager::instance()->scoreInactiveColor);
}

void TopBarPanelBehaviour::IncrementScore(int points, std::optional<float> seconds) {
    // The total is stored at once and only the label lags: 10 points on 40 store 50, and 5 more
    // during the count run from 50 to 55.
    const int from = std::exchange(_scoreValue, Utils::RoundToInt(double(_scoreValue) + points));
    // Two counts would write to the same label in turn.
    _countUp.stop();
    _countUp =
        startRoutine(Utils::IncrementScore(from, _scoreValue, seconds.value_or(Settings::scoreIncrementTime), score));
}

void TopBarPanelBehaviour::DoExperienceAnimation(bool on) {
    if (experienceAnimator)
        experienceAnimator->setBool("Big", on);
    else
        Log::Info("GameQuiz", "_experienceAnimator manquant");
}
