/*
 * Shows how a duel ended: title, sound, both scores, best-score ticket and the gold earned, which
 * countGold rolls up in the background. start does all of it from the match shown, and goes to the
 * lobby when there is none. Next leads on to the period's results.
 */
#include "screens/match/end/game_end_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "core/util/utils.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"

namespace {

// Sets the length of the roll: a base gain of 30 takes 3 seconds.
constexpr float SecondsPerGold = 0.1F;

// True when the score is the first or the best under that key.
bool recordBest(const QString& key, int score) {
    // The key test lets a first score of 0 count as a record. Equalling the best does not: 120
    // against a stored 120 returns false.
    if (DataStorage::HasKey(key) && DataStorage::GetInt(key, 0, true) >= score)
        return false;
    DataStorage::SetInt(key, score, true);
    return true;
}

} // namespace

void GameEndScript::start() {
    const DefiPtr defi = matchShown();
    if (!defi)
        return GameManager::instance()->goToScene("Lobby");
    MatchManager& match = *MatchManager::instance();
    const MatchOutcome outcome = outcomeOf(*defi);
    const bool won = outcome == MatchOutcome::Won;
    // Set before the sound and title are chosen, because both read draw().
    setDraw(outcome == MatchOutcome::Draw);
    AudioManager::instance()->PlaySound(AudioClip::packaged(draw() ? drawSound : endSound));
    title->setText(translate(won ? "Gagne" : draw() ? "Egalite" : "Perdu").toUpper());

    header->showPlayers(*defi, false, match.previousResults);
    header->leftPlayer->score->setText(QString::number(defi->ScoreLautre()));
    header->rightPlayer->score->setText(QString::number(defi->ScoreMoi()));
    header->showOutcome(outcome);
    recordBestScores(defi->ScoreMoi());

    // A draw earns the same base as a defeat.
    const int base = won ? Settings::Gain::win : Settings::Gain::lose;
    // The exchange empties the interstitial gains as it reads them, so they are counted for one
    // match only.
    const double earned = double(base) + std::exchange(match.interstitialGains, 0);
    setGain(Utils::RoundToInt(earned));
    // The gain of a previous match is in the balance already.
    const double before = match.previousResults ? GameManager::playersManager->moi->Golds() - earned : match.golds;
    // With previous results, a balance of 500 and 30 earned, it counts from 470 to 500. Only the
    // start is held at 0: a balance of 20 gives -10 before, so it counts from 0 to 20.
    // Interstitial gains raise the total without lengthening the roll.
    startRoutine(countGold(Utils::RoundToInt(std::max(before, 0.0)), Utils::RoundToInt(before + earned),
                           float(base) * SecondsPerGold));
}

void GameEndScript::recordBestScores(int score) {
    // The ticket depends on the period's record alone; the overall best is updated without being
    // shown.
    ticketContainer->setVisible(recordBest("BestScorePeriod", score));
    recordBest("BestScore", score);
}

// The roll starts after 2.6 seconds of waits, during which the label shows the starting amount.
Routine GameEndScript::countGold(int from, int to, float seconds) {
    goldAmountText->setText(QString::number(from));
    co_await waitSeconds(2);
    moveAnimator->setBool("Move", true);
    co_await waitSeconds(0.5F);
    moveAnimator->setVisible(false);
    co_await waitSeconds(0.1F);
    AudioManager::instance()->PlaySound(AudioClip::packaged(rollSound));
    co_await Utils::IncrementScore(from, to, seconds, goldAmountText);
}

void GameEndScript::Next() {
    AudioManager::instance()->StopSound();
    GameManager::instance()->goToScene("GameWeekResults");
}
