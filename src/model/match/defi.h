#pragma once

#include "model/match/question.h"

// One challenge: two players, one playlist, a series of questions. It scores my answers as they are given, keeps them
// on the device so that an interrupted turn resumes, and sends them all after the last question.
class Defi {
public:
    QString IdDefi;
    PlaylistPtr LaPlaylist;
    // The challenger answers first.
    PlayerPtr Defieur;
    PlayerPtr Adversaire;
    // 0 when I answer first, 1 when the challenger's answers are known already.
    int TourEnCours = 0;
    QList<QuestionPtr> Questions;
    int ScoreDefieur = 0;
    int ScoreAdversaire = 0;
    int scorePeriodeDefieur = 0;
    int scorePeriodeAdversaire = 0;
    bool IsTermine = false;
    bool WithInvitableFriend = false;
    bool SemainePassee = false;
    bool Video = false;

    Defi(const QString& playlistLabel, int nbQuestions);

    // Once the players and the id are set: takes up the answers kept on the device.
    void init();

    // Whether the challenger is the very record PlayersManager::moi.
    bool isChallenger() const;
    const PlayerPtr& Lautre() const { return isChallenger() ? Adversaire : Defieur; }
    int ScoreMoi() const { return isChallenger() ? ScoreDefieur : ScoreAdversaire; }
    int ScoreLautre() const { return isChallenger() ? ScoreAdversaire : ScoreDefieur; }
    int ScorePeriodeMoi() const { return isChallenger() ? scorePeriodeDefieur : scorePeriodeAdversaire; }
    int ScorePeriodeLautre() const { return isChallenger() ? scorePeriodeAdversaire : scorePeriodeDefieur; }
    void setScoreMoi(int score) { (isChallenger() ? ScoreDefieur : ScoreAdversaire) = score; }
    void setScoreLautre(int score) { (isChallenger() ? ScoreAdversaire : ScoreDefieur) = score; }
    void setScorePeriodeMoi(int score) { (isChallenger() ? scorePeriodeDefieur : scorePeriodeAdversaire) = score; }
    void setScorePeriodeLautre(int score) { (isChallenger() ? scorePeriodeAdversaire : scorePeriodeDefieur) = score; }

    int NbQuestions() const { return int(Questions.size()); }
    // The next question to answer; -1 once all are answered.
    int QuestionEnCours() const { return _questionEnCours < NbQuestions() ? _questionEnCours : -1; }
    // My current run of right answers.
    int consecutif() const { return _consecutif; }

    // Null, or -1, for an index that is no question's.
    QuestionPtr getQuestion(int question) const { return Questions.value(question); }
    int getBonneReponse(int question) const;
    Reponse* getMaReponse(int question) const;
    Reponse* getReponseAdversaire(int question) const;

    // Records my answer (-1 for none) and returns its score; an invalid one changes nothing and returns `score`.
    int DonneReponse(int question, int reponse, int milliseconds, int score = 0);
    // Also moves the run of right answers on.
    int CalculScore(int question, int reponse, int milliseconds);
    void sendReponses() const;
    void ClearStorage() const;

private:
    QuestionPtr questionFor(const QString& caller, int question) const;
    bool isLastQuestion() const { return _questionEnCours >= NbQuestions() - 1; }
    bool accepts(int question, const Reponse& answer) const;
    void replayStoredAnswers();
    QString storageKey() const { return "id" + IdDefi; }

    int _questionEnCours = 0;
    int _consecutif = 0;
    QString _codeLautre;
};
