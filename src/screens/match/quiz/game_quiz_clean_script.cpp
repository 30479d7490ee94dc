/*
 * Carries the quiz from the loading of the current challenge to the results scene. start()
 * restores the state from the answers already given, initQuiz() opens the current question, and
 * nextQuestion() advances until matchComplete(). Leaving takes two events in either order: the
 * server's acceptance of the answers, which starts tryLeavingScene(), and the end of the last
 * question, which sets _canLeaveScene. If an error comes instead, the back button is the way out.
 */
#include "screens/match/quiz/game_quiz_clean_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/util/utils.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "promo/ads/ad_manager.h"
#include "screens/match/tutorial/tutorial_script.h"

void GameQuizCleanScript::onEnable() {
    listen(TutorialScript::OnTutorialSelfOpen, [this](bool automatic) { _tutoAutoOpen = automatic; });
    listen(TutorialScript::OnTutorialChangeState, &GameQuizCleanScript::onTutorialChangeState);
    listen(TimeProgressTween::OnComplete, [this] {
        Log::Info(Tag, "Barre de progression terminée.");
        _endProgress = true;
        play(timeUpSound);
    });
    listen(GameManager::cnx->OnCnxEnvoiReponses, &GameQuizCleanScript::endMatch);
    listen(ErrorManager::OnOpen, &GameQuizCleanScript::onError);
    listen(AdManager::OnBannerClicked, [this] { PauseGame(); });
}

void GameQuizCleanScript::onDisable() {
    // find() may return null, for instance when the audio manager is gone before this screen.
    if (auto* audio = AudioManager::find())
        audio->StopMusic();
}

void GameQuizCleanScript::start() {
    setLoading(true);
    endText->setVisible(false);
    removeBadAnswersPriceText->setText(QString::number(Settings::Tarifs::prix5050));
    _displayOpponentAvatarPref = DataStorage::GetInt(Settings::DISPLAY_OPPONENT_AVATAR_NAME, 1, true) == 1;

    const DefiPtr defi = GameManager::playersManager->DefiEnCours;
    // The code below uses the challenge and its question number as an index, so without an open
    // question the screen is left here.
    if (!defi || defi->QuestionEnCours() < 0)
        return GameManager::instance()->goToScene("Lobby");
    _defi = defi;
    _user = GameManager::playersManager->moi;
    _opponent = defi->Lautre();
    _firstTurn = defi->TourEnCours == 0;
    _questionNumber = defi->QuestionEnCours();
    _userXP = _user->Exp;

    MatchManager& match = *MatchManager::instance();
    match.player = _opponent;
    // What a turn without an end screen left here is in the balance by now.
    match.interstitialGains = 0;
    PlaylistManager::instance()->lastPlaylistCode = defi->LaPlaylist ? defi->LaPlaylist->code : QString();

    // The max guards the clamp below, whose upper bound must not be less than its lower bound of
    // 0.
    _listenTime = std::max(0.0F, DataStorage::GetFloat(endedTimeKey()));
    // Gives the smaller of the limit and the saved time: with a limit of 20, a saved 25 becomes 20
    // and a saved 7 stays 7.
    _answerTime = std::clamp(float(Settings::answerTime), 0.0F, _listenTime);
    // Used up once read; onApplicationQuit() writes it anew if the application closes again.
    DataStorage::DeleteKey(endedTimeKey());

    header->showPlayers(*defi, match.soloMode);
    header->showPlaylist(defi->LaPlaylist);
    initScores();
    initTimers();
    startRoutine(initQuiz());
}

void GameQuizCleanScript::initScores() {
    double mine = 0;
    double his = 0;
    // Covers the questions before the current one. The sums are rounded once at the end, not
    // answer by answer.
    for (int i = 0; i < _questionNumber; ++i) {
        mine += _defi->getMaReponse(i)->Score;
        his += _defi->getReponseAdversaire(i)->Score;
    }
    header->rightPlayer->SetScore(Utils::RoundToInt(mine));
    header->leftPlayer->SetScore(_firstTurn ? TopBarPanelBehaviour::Waiting : Utils::RoundToInt(his));
}

void GameQuizCleanScript::initTimers() {
    for (int i = 0; i < _defi->NbQuestions(); ++i) {
        TimerBehaviour& cell = *_timers.emplace_back(instantiate<TimerBehaviour>(timerPrefab, timerParent));
        const Reponse& mine = *_defi->getMaReponse(i);
        // A time of -1 marks a question not yet answered, and its cell shows its number counted
        // from 1.
        if (mine.TempsReponse == -1) {
            cell.SetText(QString::number(i + 1));
        } else if (mine.NuReponse == _defi->getBonneReponse(i)) {
            // Replaying the answers in order rebuilds the streak: right, wrong, right, right
            // leaves it at 2.
            setStreak(streak() + 1);
            // Answer times are stored in milliseconds, the cell takes seconds: 4200 becomes 4.2.
            setTimerSuccess(cell, float(mine.TempsReponse) / 1000);
        } else {
            setStreak(0);
            setTimerFailure(cell);
        }
    }
    // Shows the time already used when the question is resumed.
    if (_answerTime != 0)
        timer().Fill(_answerTime, true);
}

Routine GameQuizCleanScript::initQuiz() {
    // By then the tutorial has said whether it wants to open.
    co_await endOfFrame();
    removeBadAnswersTween->Init(true);
    setQuestion();
}

void GameQuizCleanScript::nextQuestion() {
    if (_questionNumber + 1 == _defi->NbQuestions())
        return matchComplete();
    header->rightPlayer->DoExperienceAnimation(false);
    timer().DoScaleAnimation(false);
    ++_questionNumber;
    setQuestion();
}

void GameQuizCleanScript::matchComplete() {
    endText->setVisible(false);
    setLoading(true);
    // The refusal can arrive before the last question has finished, when onError() does not show
    // the way back yet. It is made up for here.
    if (_answersRefused)
        LoaderManager::Stop();
    back->setVisible(_answersRefused);
    _canLeaveScene = true;
}

void GameQuizCleanScript::endMatch(int code) {
    if (code != 0)
        return GameManager::instance()->OpenErrorPopup(code);
    // Reached once the answers have been accepted, so a refusal leaves adRequested as it was.
    MatchManager::instance()->adRequested = false;
    startRoutine(tryLeavingScene());
}

// Not every error popup leads anywhere, and it takes the place of any popup that did.
void GameQuizCleanScript::onError() {
    // No open question means that the answers were complete when the error came, so it is taken as
    // a refusal of them.
    _answersRefused = _defi && _defi->QuestionEnCours() < 0;
    back->setVisible(_canLeaveScene || _excerptMissing);
}

Routine GameQuizCleanScript::tryLeavingScene() {
    // The acceptance can come while the last answer is still on display, so this checks once a
    // frame until matchComplete() allows leaving.
    while (!_canLeaveScene)
        co_await nextFrame();
    LoaderManager::Stop();
    GameManager::instance()->goToScene("GameQuizResults");
}

void GameQuizCleanScript::onApplicationQuit() {
    // Without a challenge, start() has left for the lobby and there is no time to keep. After an
    // answer the saved time is 0.
    if (_defi)
        DataStorage::SetFloat(endedTimeKey(), _listenTime);
}

QString GameQuizCleanScript::endedTimeKey() const {
    // The id keeps the times of different challenges apart: for an id of 12 the key is
    // endedTime12.
    return "endedTime" + _defi->IdDefi;
}

void GameQuizCleanScript::play(const QString& sound) {
    AudioManager::instance()->PlaySound(AudioClip::packaged(sound));
}
