/*
 * Decides when the clock of a question runs and which parts of the screen show meanwhile. Music,
 * disc and time bar stop and start together in pause() and resume(), under the single flag
 * `_pause`. The pause panel, a loss of focus and the tutorial each record their own state first
 * and then call these two, so resume() can refuse while another reason to wait still holds.
 */
#include "screens/match/quiz/game_quiz_clean_script.h"

#include "core/log/log.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"

void GameQuizCleanScript::setLoading(bool loading) {
    // Controls and loader change only when the state does, but the play area is refreshed on each
    // call: with a local excerpt, this refresh brings the title back after setQuestion() has
    // cleared `hasAnswered`.
    if (std::exchange(_isLoading, loading) != loading) {
        setControlsUsable(!loading);
        for (QQuickItem* item :
             std::initializer_list<QQuickItem*>{goldenDisc, pauseButton, tutorialButton, removeBadAnswersButton})
            item->setVisible(!loading);
        loading ? LoaderManager::Play() : LoaderManager::Stop();
    }
    refreshPlayArea();
}

// The titles are out of sight whenever the clock is not running for them.
void GameQuizCleanScript::refreshPlayArea() {
    const bool shown = !_isLoading && !_tutorialShown && !pausePanel->isVisible();
    answerParent->setVisible(shown);
    questionPanel->setVisible(shown && !hasAnswered);
}

void GameQuizCleanScript::setControlsUsable(bool usable) {
    pauseButton->setInteractable(usable);
    tutorialButton->setInteractable(usable);
    setFiftyFiftyUsable(usable);
}

void GameQuizCleanScript::setFiftyFiftyUsable(bool usable) {
    removeBadAnswersTween->Stop();
    removeBadAnswersButton->setInteractable(usable);
    removeBadAnswersMoneyPanel->setVisible(usable);
}

void GameQuizCleanScript::spinDisc(bool spins) {
    setDiscSpins(spins);
    spins ? goldenDiscTween->Play() : goldenDiscTween->Pause();
}

void GameQuizCleanScript::pause() {
    if (std::exchange(_pause, true))
        return;
    AudioManager::instance()->PauseMusic();
    spinDisc(false);
    timer().progressTween->Pause();
}

void GameQuizCleanScript::resume() {
    // The flag is cleared only after the first three tests, so a refused call leaves `_pause` set
    // for a later one.
    if (!_questionOpen || pausePanel->isVisible() || _tutorialShown || !std::exchange(_pause, false) || _endProgress)
        return;
    timer().progressTween->Resume();
    // An excerpt that is over must not start again.
    if (!_endListen) {
        AudioManager::instance()->ResumeMusic();
        spinDisc(true);
    }
}

void GameQuizCleanScript::PauseGame() {
    pause();
    pausePanel->setVisible(true);
    refreshPlayArea();
}

void GameQuizCleanScript::ResumeGame() {
    // The panel must be hidden first, since resume() refuses while it is visible.
    pausePanel->setVisible(false);
    refreshPlayArea();
    resume();
    if (_questionOpen && std::exchange(fromStore, false)) {
        Log::Info(Tag, "answer -1");
        answerQuestion(Forfeit);
    }
}

void GameQuizCleanScript::onApplicationFocus(bool focused) {
    Log::Info(Tag, "Focus: {0} | Pause: {1}", focused, _pause);
    // `_pause` also holds between two questions, so losing focus then opens no panel.
    if (focused || _pause)
        return;
    Log::Info(Tag, "PauseGame");
    PauseGame();
}

void GameQuizCleanScript::onTutorialChangeState(bool activated) {
    _tutorialShown = activated;
    refreshPlayArea();
    if (activated)
        pause();
    else if (std::exchange(_musicAwaitsTutorial, false))
        loadMusic();
    else
        resume();
}
