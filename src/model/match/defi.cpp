/*
 * Runs my side of a challenge. init() replays the answers kept on the device, DonneReponse()
 * checks, scores and stores each new one, and the last one triggers sendReponses().
 * _questionEnCours ties these together: it counts the accepted answers and is also the index the
 * next stored entry must carry, so answers have to be given in question order. Which half of a
 * question is mine follows from isChallenger(), so the players must be set before init().
 */
#include "model/match/defi.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/match/scoring.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"

namespace {

// The answers in progress are stored as "question,answer,time,score;" each.
QString entryOf(int question, const Reponse& answer) {
    return QString("%1,%2,%3,%4;").arg(question).arg(answer.NuReponse).arg(answer.TempsReponse).arg(answer.Score);
}

// Nothing unless the entry is a well-formed answer to that question.
std::optional<Reponse> readEntry(const QString& entry, int question) {
    // For question 2, "2,1,3500,80" gives answer 1 after 3500 ms with score 80. The same entry
    // read for question 3 gives nothing.
    QList<int> numbers;
    for (const QString& field : entry.split(',')) {
        const auto number = intOf(field);
        if (!number)
            return {};
        numbers << *number;
    }
    if (numbers.size() != 4 || numbers[0] != question)
        return {};
    return Reponse{numbers[1], numbers[2], numbers[3]};
}

} // namespace

Defi::Defi(const QString& /*playlistLabel*/, int nbQuestions) {
    for (int i = 0; i < nbQuestions; ++i)
        Questions.append(std::make_shared<Question>());
}

void Defi::init() {
    // Kept for sendReponses(), which addresses the opponent by this code. It is empty while there
    // is no opponent.
    _codeLautre = Lautre() ? Lautre()->Code : QString();
    if (!IdDefi.isEmpty())
        replayStoredAnswers();
}

bool Defi::isChallenger() const {
    return Defieur == GameManager::playersManager->moi;
}

QuestionPtr Defi::questionFor(const QString& caller, int question) const {
    QuestionPtr found = getQuestion(question);
    if (!found)
        Log::Info(QString("Dans %1, parametre question incorrect : %2").arg(caller).arg(question));
    return found;
}

int Defi::getBonneReponse(int question) const {
    const QuestionPtr found = questionFor("getBonneReponse", question);
    return found ? found->BonneReponse : -1;
}

Reponse* Defi::getMaReponse(int question) const {
    const QuestionPtr found = questionFor("getMaReponse", question);
    // Points into the question itself, so writing through it changes the record and it must not
    // outlive the question.
    return found ? &found->reponseOf(isChallenger()) : nullptr;
}

Reponse* Defi::getReponseAdversaire(int question) const {
    const QuestionPtr found = questionFor("getReponseAdversaire", question);
    return found ? &found->reponseOf(!isChallenger()) : nullptr;
}

bool Defi::accepts(int question, const Reponse& answer) const {
    const QuestionPtr found = getQuestion(question);
    if (!found) {
        Log::Info("Dans DonneReponse, paramètre question incorrect : question=" + QString::number(question));
        return false;
    }
    // -1 passes as no answer. With 4 choices, the valid values are -1 to 3.
    if (answer.NuReponse < -1 || answer.NuReponse >= found->NbReponses || answer.TempsReponse < 0) {
        Log::Info(QString("Dans DonneReponse, paramètre reponse ou temps incorrect : question=%1, reponse=%2, Temps=%3")
                      .arg(question)
                      .arg(answer.NuReponse)
                      .arg(answer.TempsReponse));
        return false;
    }
    return true;
}

int Defi::DonneReponse(int question, int reponse, int milliseconds, int score) {
    Reponse answer{reponse, milliseconds, score};
    if (!accepts(question, answer))
        return score;
    // The score passed in is replaced here; it is returned only when the answer is refused.
    // Scoring comes after the check, so a refused answer leaves the run untouched.
    answer.Score = CalculScore(question, reponse, milliseconds);
    *getMaReponse(question) = answer;

    // The last answer is never stored, so a resumed turn always has a question left whose answer sends them all.
    if (!isLastQuestion() && !IdDefi.isEmpty())
        DataStorage::SetString(storageKey(), DataStorage::GetString(storageKey()) + entryOf(question, answer));
    // Must follow the storing above, because isLastQuestion() reads this counter.
    if (++_questionEnCours == NbQuestions())
        sendReponses();
    return answer.Score;
}

int Defi::CalculScore(int question, int reponse, int milliseconds) {
    const QuestionPtr found = getQuestion(question);
    if (!found || reponse != found->BonneReponse) {
        // A wrong answer, a missing one or an unknown question ends the run.
        _consecutif = 0;
        return 0;
    }
    // Incremented first, so the first right answer counts as a run of 1.
    return scoreOfRightAnswer(milliseconds, ++_consecutif);
}

void Defi::replayStoredAnswers() {
    QString replayed;
    // Each entry ends in a semicolon, which would otherwise leave an empty part at the end.
    for (const QString& entry : DataStorage::GetString(storageKey()).split(';', Qt::SkipEmptyParts)) {
        const auto answer = readEntry(entry, _questionEnCours);
        // An entry that would answer the last question counts as damage too, since that one is not
        // stored.
        if (!answer || isLastQuestion() || !accepts(_questionEnCours, *answer)) {
            Log::Warn("Damaged stored answer: " + entry);
            // Otherwise the answers to come would be stored behind the damage, out of reach of the next replay.
            DataStorage::SetString(storageKey(), replayed);
            return;
        }
        *getMaReponse(_questionEnCours++) = *answer;
        // Collects the good entries so far. If the third of them is damaged, the first two are
        // written back and the turn resumes at question 2, counting from 0.
        replayed += entry + ';';
    }
}

// The three lists run in parallel: position i in each belongs to question i.
void Defi::sendReponses() const {
    QList<int> reponses;
    QList<int> temps;
    QList<int> scores;
    for (const QuestionPtr& question : Questions) {
        const Reponse& mine = question->reponseOf(isChallenger());
        reponses << mine.NuReponse;
        temps << mine.TempsReponse;
        scores << mine.Score;
    }
    GameManager::cnx->CnxEnvoiReponses(_codeLautre, reponses, temps, scores);
}

void Defi::ClearStorage() const {
    if (!IdDefi.isEmpty())
        DataStorage::DeleteKey(storageKey());
}
