#pragma once

#include "core/ui/tweens/pulse_tween.h"
#include "core/ui/tweens/rotate_tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/particle_effect.h"
#include "screens/match/quiz/answer_panel_behaviour.h"
#include "screens/match/quiz/timer_behaviour.h"
#include "screens/match/top_bar/match_header.h"

class Interstitial;
struct Reponse;

// The quiz. For each question of the current match it plays the excerpt, times my answer and hands it to the model.
class GameQuizCleanScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchHeader, header)
    SCENE_REF(ParticleEffect, xpParticleSystem)
    SCENE_REF(QQuickItem, timerParent)
    SCENE_REF(QQmlComponent, timerPrefab)
    SCENE_REF(QQuickItem, goldenDisc)
    SCENE_REF(RotateTween, goldenDiscTween)
    SCENE_REF(QQuickItem, questionPanel)
    SCENE_REF(Label, questionText)
    SCENE_REF(Label, endText)
    SCENE_REF(QQuickItem, answerParent)
    SCENE_REF(QQmlComponent, answerPrefab)
    SCENE_REF(Button, removeBadAnswersButton)
    SCENE_REF(QQuickItem, removeBadAnswersMoneyPanel)
    SCENE_REF(Label, removeBadAnswersPriceText)
    SCENE_REF(PulseTween, removeBadAnswersTween)
    SCENE_REF(Button, pauseButton)
    SCENE_REF(Button, tutorialButton)
    SCENE_REF(QQuickItem, pausePanel)
    // Offered when an error leaves nothing to play or to wait for.
    SCENE_REF(QQuickItem, back)
    SCENE_VALUE(float, delayAfterAnswer, 2)
    // By length of the streak; a longer streak plays the last.
    SCENE_VALUE(QStringList, winSounds, {})
    SCENE_VALUE(QString, loseSound, {})
    SCENE_VALUE(QString, timeUpSound, {})
    SCENE_VALUE(QString, jokerSound, {})
    SCENE_VALUE(QString, opponentSound, {})
    // The name of a milestone whose notice comes with every experience gain. Never in production.
    SCENE_VALUE(QString, testInterstitial, {})
    // Makes the next return from the pause panel forfeit the question.
    SCENE_VALUE(bool, fromStore, false)
    // My current run of right answers.
    VIEW_PROPERTY(int, streak, setStreak, 0)
    VIEW_PROPERTY(bool, discSpins, setDiscSpins, false)

public:
    Q_INVOKABLE void PauseGame();
    Q_INVOKABLE void ResumeGame();
    // The 50/50: pays to rule out `n` wrong answers.
    Q_INVOKABLE void HighlightBadAnswers(int n);

protected:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationQuit() override;

private:
    static constexpr auto Tag = "GameQuiz";
    static constexpr int Forfeit = -1;

    // The match, from its opening to the results: game_quiz_clean_script.cpp.
    void initScores();
    void initTimers();
    Routine initQuiz();
    void nextQuestion();
    void matchComplete();
    void endMatch(int code);
    void onError();
    Routine tryLeavingScene();
    QString endedTimeKey() const;
    TimerBehaviour& timer() const { return *_timers.at(_questionNumber); }
    static void play(const QString& sound);

    // A question while it is open: game_quiz_question.cpp.
    void setQuestion();
    void setOpponentQuestionData();
    void loadMusic();
    void onMusicDownloaded(const AudioClip& clip, int status);
    void onAudioError(int status);
    void playQuestion(const AudioClip& clip);
    void revealOpponent();
    void removeBadAnswers(int n);

    // An answer and what follows it: game_quiz_answer.cpp.
    void answerQuestion(int index);
    void showRightAnswer();
    void showWrongAnswer(int index);
    void recordAnswer(int index);
    void doXPAnimation();
    Routine answerDone();
    static void setTimerSuccess(TimerBehaviour& cell, float seconds);
    static void setTimerFailure(TimerBehaviour& cell);

    // Waits, pauses and the tutorial: game_quiz_pause.cpp.
    void setLoading(bool loading);
    void setControlsUsable(bool usable);
    void setFiftyFiftyUsable(bool usable);
    void spinDisc(bool spins);
    void pause();
    void resume();
    void onTutorialChangeState(bool activated);
    void refreshPlayArea();

    DefiPtr _defi;
    PlayerPtr _user;
    PlayerPtr _opponent;
    bool _firstTurn = true;
    bool _displayOpponentAvatarPref = true;
    int _userXP = 0;
    QList<TimerBehaviour*> _timers;
    bool _canLeaveScene = false;
    bool _answersRefused = false;
    bool _excerptMissing = false;

    int _questionNumber = 0;
    QuestionPtr _question;
    QList<AnswerPanelBehaviour*> _answers;
    // From the first note of the excerpt until my answer.
    bool _questionOpen = false;
    bool hasAnswered = false;
    // In seconds. The answer clock stops when the time bar is full, and both stop when the excerpt is over.
    float _listenTime = 0;
    float _maxListenTime = 0;
    float _answerTime = 0;
    bool _endProgress = false;
    bool _endListen = false;
    // When the opponent answered, while his choice is still to be shown.
    std::optional<float> _opponentTime;
    bool _removeBadAnswersIsTweening = false;
    std::shared_ptr<Interstitial> _interstitial;

    bool _isLoading = false;
    // Also between two questions.
    bool _pause = true;
    // The tutorial asked to open, automatically or not, and waits for its moment.
    std::optional<bool> _tutoAutoOpen;
    bool _tutorialShown = false;
    bool _musicAwaitsTutorial = false;
};
