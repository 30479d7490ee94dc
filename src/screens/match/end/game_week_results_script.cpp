/*
 * Shows how many duels each player has won in the period and animates the winner's count. start
 * fills the header and both scores, then starts raiseScore for the side that won; a draw leaves
 * both still. Next chooses the following scene by previousResults.
 */
#include "screens/match/end/game_week_results_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"

void GameWeekResultsScript::start() {
    // Copied into the property first, since the header and Next() both read it.
    setPreviousResults(MatchManager::instance()->previousResults);
    const DefiPtr defi = matchShown();
    if (!defi)
        return GameManager::instance()->goToScene("Lobby");

    // An empty translation of the past week's title falls back to the ordinary one.
    const QString pastTitle = defi->SemainePassee ? translate("TournamentScoresPasse") : QString();
    titreWin->setText((pastTitle.isEmpty() ? translate("TournamentScores") : pastTitle).toUpper());
    header->showPlayers(*defi, false, previousResults());

    scoreLeftText->setText(QString::number(defi->ScorePeriodeLautre()));
    scoreRightText->setText(QString::number(defi->ScorePeriodeMoi()));
    if (outcomeOf(*defi) == MatchOutcome::Won)
        startRoutine(raiseScore(scoreRightText, defi->ScorePeriodeMoi()));
    else if (outcomeOf(*defi) == MatchOutcome::Lost)
        startRoutine(raiseScore(scoreLeftText, defi->ScorePeriodeLautre()));
}

// The score given already includes the win, so the label steps back by one first: 4 shows 3, then
// 4 with the sound half a second later. The minimum of 1 keeps a score of 0 from showing -1; it
// goes from 0 to 1.
Routine GameWeekResultsScript::raiseScore(Label* label, int score) {
    const int raised = std::max(score, 1);
    label->setText(QString::number(raised - 1));
    co_await waitSeconds(0.5F);
    label->setText(QString::number(raised));
    AudioManager::instance()->PlaySound(AudioClip::packaged(raiseSound));
}

void GameWeekResultsScript::Next() {
    if (previousResults())
        // The balance that the lobby took holds no gain of the match just shown: the next one counts from now.
        MatchManager::instance()->golds = GameManager::playersManager->moi->Golds();
    else
        GameManager::playersManager->DemandeNotification(false);
    // Previous results lead to the match that is waiting, others to the choice of a new game.
    GameManager::instance()->goToScene(previousResults() ? "GameLoading" : "GameChoice");
}
