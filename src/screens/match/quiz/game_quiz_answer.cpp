/*
 * Handles everything between an answer and the next question. answerQuestion() closes the
 * question, shows the result as right or wrong, records it in the challenge and starts
 * answerDone(), which waits, may show an interstitial and then moves on. The streak links the
 * steps: it picks the sound and decides when experience is gained. The timer helpers at the end
 * also serve to redraw answers given earlier.
 */
#include "screens/match/quiz/game_quiz_clean_script.h"

#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "core/util/utils.h"
#include "model/experience/experience_manager.h"
#include "model/match/defi.h"
#include "model/players/player.h"
#include "model/playlists/playlist_manager.h"
#include "platform/data/random.h"
#include "promo/notices/interstitial_behaviour.h"
#include "promo/notices/interstitial_system.h"
#include "screens/match/quiz/milestones.h"

namespace {

// One of the texts whose keys are the prefix and a number from 1 to `count`.
QString randomMessage(const QString& prefix, int count) {
    // bounded(n) yields 0 to n - 1, so a count of 3 gives a number from 1 to 3. The max keeps a
    // count of 0 valid and leads to message 1.
    return translate(prefix + QString::number(sharedRandom().bounded(std::max(count, 1)) + 1)).toUpper();
}

} // namespace

void GameQuizCleanScript::answerQuestion(int index) {
    // The first answer counts; a later tap or a forfeit on the same question ends here.
    if (!_questionOpen)
        return;
    pause();
    _questionOpen = false;
    _endProgress = hasAnswered = true;
    setControlsUsable(false);
    refreshPlayArea();
    for (AnswerPanelBehaviour* answer : _answers)
        answer->RemoveButtonAction();

    if (index != Forfeit && index == _question->BonneReponse)
        showRightAnswer();
    else
        showWrongAnswer(index);
    // A forfeit has no button of its own and must not be used as an index into _answers.
    if (index != Forfeit) {
        revealOpponent();
        _answers[index]->DisplayAvatar(_user);
    }
    endText->setVisible(!endText->text().isEmpty());

    // A forfeit is recorded as a wrong choice: answer 1 if 0 is the right one, otherwise answer 0.
    const int anyWrongAnswer = _question->BonneReponse == 0 ? 1 : 0;
    recordAnswer(index == Forfeit ? anyWrongAnswer : index);
    // Reset after recordAnswer() and the timer display, both of which read _answerTime.
    _listenTime = _answerTime = 0;
    startRoutine(answerDone());
}

void GameQuizCleanScript::showRightAnswer() {
    setStreak(streak() + 1);
    // The streak already includes this answer: with a start of 3, the third right answer in a row
    // is the first to earn experience.
    if (streak() >= Settings::Star::start) {
        // Checked with the experience held before doXPAnimation() adds the gain.
        if (InterstitialSystem::initialized)
            _interstitial = checkForInterstitial(_userXP, testInterstitial);
        doXPAnimation();
    }
    _answers[_question->BonneReponse]->SetColor(ResourcesManager::instance()->greenColor);
    endText->setText(randomMessage("WinMessage", Settings::nbMessagesGagne));
    setTimerSuccess(timer(), _answerTime);
    // Longer streaks repeat the last sound. With 4 sounds, a streak of 2 plays index 1 and a
    // streak of 7 plays index 3.
    play(winSounds.value(std::min<qsizetype>(streak(), winSounds.size()) - 1));
}

void GameQuizCleanScript::showWrongAnswer(int index) {
    setStreak(0);
    if (index != Forfeit) {
        _answers[index]->SetColor(ResourcesManager::instance()->redColor);
        // value() returns null for an index without a button, so nothing is marked then.
        if (auto* right = _answers.value(_question->BonneReponse))
            right->SetColor(ResourcesManager::instance()->greenColor);
    }
    endText->setText(randomMessage("LoseMessage", Settings::nbMessagesPerdu));
    setTimerFailure(timer());
    play(loseSound);
}

void GameQuizCleanScript::recordAnswer(int index) {
    const int score = _defi->DonneReponse(_questionNumber, index, Utils::TimeToInt(_answerTime, 1000));
    if (score > 0)
        header->rightPlayer->IncrementScore(score);
    // In the first turn the opponent's score stands at waiting, and in solo there is no opponent,
    // so neither adds points.
    if (const int his = _defi->getReponseAdversaire(_questionNumber)->Score; his > 0 && !_firstTurn && !header->solo())
        header->leftPlayer->IncrementScore(his);
}

void GameQuizCleanScript::doXPAnimation() {
    xpParticleSystem->setSprite(ExperienceManager::instance()->GetTexture(_userXP));
    Q_EMIT xpParticleSystem->play();
    _userXP = Utils::RoundToInt(double(_userXP) + Settings::Star::gain);
    // The gain is stored for the playlist at once, while _userXP carries it on to the following
    // questions.
    if (_defi->LaPlaylist)
        PlaylistManager::instance()->SetUserXP(_defi->LaPlaylist->code, _userXP);
    header->rightPlayer->DoExperienceAnimation(true);
    header->rightPlayer->SetExperience(_userXP);
}

Routine GameQuizCleanScript::answerDone() {
    // Question numbers start at 0, so in a match of 10 this is true at number 9.
    if (_questionNumber + 1 == _defi->NbQuestions())
        _opponent->Sauvegarde({}, 0, 0);
    co_await waitSeconds(delayAfterAnswer);
    if (InterstitialSystem::initialized && _interstitial) {
        // The next question starts when the interstitial closes, so its time doesn't run behind
        // it.
        listenOnce(InterstitialBehaviour::instance()->OnClose, &GameQuizCleanScript::nextQuestion);
        InterstitialSystem::Show(_interstitial);
    } else {
        nextQuestion();
    }
}

void GameQuizCleanScript::setTimerSuccess(TimerBehaviour& cell, float seconds) {
    cell.SetColor(ResourcesManager::instance()->greenColor);
    cell.Fill(0, false);
    // Capped at the time allowed and written with one decimal in the player's locale: with a limit
    // of 20, 20.4 seconds shows as 20.0.
    cell.SetText(Culture::locale().toString(std::min(seconds, float(Settings::answerTime)), 'f', 1));
}

void GameQuizCleanScript::setTimerFailure(TimerBehaviour& cell) {
    cell.SetColor(ResourcesManager::instance()->redColor);
    cell.Fill(0, false);
    cell.SetText({});
}
