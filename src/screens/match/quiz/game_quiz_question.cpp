/*
 * Runs one question from its display to the end of its excerpt. setQuestion() rebuilds the answers
 * and loadMusic() obtains the clip, at once or by download; playQuestion() then opens the question
 * and starts the clocks that update() advances each frame. The opponent's choice is shown when the
 * answer clock reaches his time, or earlier if the 50/50 strikes it out. Answers, `BonneReponse`
 * and `NuReponse` share one zero-based index.
 */
#include "screens/match/quiz/game_quiz_clean_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "core/util/utils.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "platform/data/random.h"
#include "platform/time/clock.h"
#include "screens/match/loading/game_loading_script.h"
#include "screens/match/tutorial/tutorial_script.h"

namespace {

constexpr float OpponentDataDelay = 0.4F;
constexpr int NetworkError = 9;

} // namespace

void GameQuizCleanScript::setQuestion() {
    endText->setVisible(false);
    _question = _defi->getQuestion(_questionNumber);
    questionText->setText(_question->Lib);
    timer().DoScaleAnimation(true);
    _interstitial = nullptr;
    hasAnswered = false;
    _opponentTime.reset();
    invoke("setOpponentQuestionData", OpponentDataDelay, [this] { setOpponentQuestionData(); });

    _answers.clear();
    destroyChildren(answerParent);
    for (int i = 0; i < _question->Reponses.size(); ++i) {
        _answers.append(instantiate<AnswerPanelBehaviour>(answerPrefab, answerParent));
        const auto choose = [this, i] { answerQuestion(i); };
        _answers.last()->Init(_question->Reponses[i], choose, _user, _opponent);
    }
    setControlsUsable(true);
    loadMusic();
}

void GameQuizCleanScript::setOpponentQuestionData() {
    // A negative `NuReponse` leaves `_opponentTime` empty, so update() reveals nothing. The time
    // arrives in milliseconds: 3500 becomes 3.5 seconds on the answer clock.
    if (const Reponse& his = *_defi->getReponseAdversaire(_questionNumber); his.NuReponse >= 0)
        _opponentTime = float(his.TempsReponse) / 1000;
}

void GameQuizCleanScript::loadMusic() {
    Log::Info(Tag, "loadMusic");
    if (!Settings::Audio::streaming()) {
        playQuestion(MatchManager::instance()->musics.value(_questionNumber));
    } else if (!_tutoAutoOpen) {
        setLoading(true);
        NetworkManager::DownloadAudio(_question->musicUrl, callback(&GameQuizCleanScript::onMusicDownloaded));
    } else {
        // With a tutorial about to open, the download is put off and onTutorialChangeState() calls
        // this method again when the tutorial closes. The flag is set before Open() below, so it
        // is in place whenever that closing is reported.
        setLoading(false);
        _musicAwaitsTutorial = true;
    }
    if (const auto automatic = std::exchange(_tutoAutoOpen, {}))
        TutorialScript::instance->Open(*automatic);
}

void GameQuizCleanScript::onMusicDownloaded(const AudioClip& clip, int status) {
    Log::Info(Tag, "onMusicDownloaded: {0} ({1})", clip ? _question->IdMusique : QString(), status);
    // Only the loader stops here. `_isLoading` stays set until playQuestion() clears it, so after
    // an error the controls and the answers remain out of reach.
    LoaderManager::Stop();
    if (clip)
        playQuestion(clip);
    else
        onAudioError(status);
}

void GameQuizCleanScript::onAudioError(int status) {
    Log::Info(Tag, "onAudioError: {0}", status);
    AudioManager::instance()->StopMusic();
    _excerptMissing = true;
    // 403 and 404 are put down to this excerpt, which is reported and a replacement offered;
    // another status opens the network error instead.
    if (status != 403 && status != 404)
        return ErrorManager::Open(ErrorManager::ErrorType::Critical, NetworkError);
    GameLoadingScript::reportUnplayable(*_defi, *_question);
    GameLoadingScript::offerReplacement(_defi);
}

void GameQuizCleanScript::playQuestion(const AudioClip& clip) {
    AudioManager::instance()->PlayMusic(clip, false, Settings::fadeTime, 0, false);
    Log::Info(Tag, "playQuestion");
    const int limit = Settings::Audio::musicQuizDuration;
    // A negative limit plays the whole clip. With a limit of 20, a clip of 30 seconds stops at 20
    // and one of 15 at 15.
    _maxListenTime = limit >= 0 ? std::min(clip.length(), float(limit)) : clip.length();
    for (const auto& [name, value] : {std::pair{"_musicDuration", clip.length()},
                                      {"_listenTime", _listenTime},
                                      {"_maxListenTime", _maxListenTime},
                                      {"_answerTime", _answerTime}})
        Log::Info(Tag, "{0}: {1}", name, value);

    _questionOpen = true;
    _endProgress = _endListen = _pause = _removeBadAnswersIsTweening = false;
    setLoading(false);
    spinDisc(true);
    // The bar gets only the time that is left: with 20 seconds allowed and 5 already on the answer
    // clock, it fills in 15.
    timer().progressTween->Play(float(Settings::answerTime) - _answerTime);
    // A tap on a banner may have opened the pause panel between two questions.
    if (pausePanel->isVisible())
        pause();
    if (!Settings::prod())
        Log::Info(Tag, "Bonne réponse : {0}", qint64(_question->BonneReponse) + 1);
}

void GameQuizCleanScript::update() {
    if (_pause || _endListen)
        return;
    // Once the excerpt is over, update() returns at its first test, so the answer clock stands
    // still too and an opponent's time not yet reached is no longer revealed from here.
    if (_listenTime >= _maxListenTime) {
        spinDisc(false);
        AudioManager::instance()->StopMusic();
        _endListen = true;
        return;
    }
    _listenTime += Clock::deltaTime();
    if (_endProgress)
        return;
    _answerTime += Clock::deltaTime();

    if (_displayOpponentAvatarPref && _opponentTime && _answerTime >= *_opponentTime) {
        revealOpponent();
        play(opponentSound);
    }
    // The exchange is tested last, so the flag is used up only when the pulse can really start,
    // and the pulse starts once for each playQuestion().
    if (removeBadAnswersButton->interactable() && _answerTime >= float(Settings::pulseTime) &&
        !std::exchange(_removeBadAnswersIsTweening, true))
        removeBadAnswersTween->Play();
}

void GameQuizCleanScript::revealOpponent() {
    // The 50/50 can strike out his answer before the delayed call has run; left pending, that call
    // would set `_opponentTime` again and reveal him a second time.
    cancelInvoke("setOpponentQuestionData");
    _opponentTime.reset();
    // value() gives null for an index outside the list, such as -1 for no answer.
    if (auto* his = _answers.value(_defi->getReponseAdversaire(_questionNumber)->NuReponse))
        his->DisplayAvatar(_opponent);
}

void GameQuizCleanScript::HighlightBadAnswers(int n) {
    if (!_questionOpen)
        return;
    if (_user->Golds() < Settings::Tarifs::prix5050) {
        // The clock stops while the popup is up, and both its button and its closing lead to
        // resume().
        pause();
        const Action goOn = [this] { resume(); };
        return PopupManager::instance->Open(translate("GoldAccount"), translate("GoldError2"), {},
                                            {translate("Ok"), goOn}, {}, goOn);
    }
    GameManager::playersManager->achat5050();
    // The end screen counts up from here to my new balance.
    int& golds = MatchManager::instance()->golds;
    golds = Utils::RoundToInt(double(golds) - Settings::Tarifs::prix5050);
    play(jokerSound);
    removeBadAnswers(n);
    setFiftyFiftyUsable(false);
}

void GameQuizCleanScript::removeBadAnswers(int n) {
    QList<int> wrong;
    for (int i = 0; i < _answers.size(); ++i)
        if (i != _question->BonneReponse)
            wrong.append(i);

    for (; n > 0 && !wrong.isEmpty(); --n) {
        // takeAt() removes what it draws, so no answer is struck out twice. If the right answer is
        // 2 of four, `wrong` is {0, 1, 3}; drawing position 2 gives answer 3 and leaves {0, 1}. A
        // large `n` stops when the list is empty.
        const int index = wrong.takeAt(sharedRandom().bounded(int(wrong.size())));
        _answers[index]->DisableButton();
        _answers[index]->SetTextAlpha();
        if (_displayOpponentAvatarPref && index == _defi->getReponseAdversaire(_questionNumber)->NuReponse)
            revealOpponent();
    }
}
