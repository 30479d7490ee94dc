/*
 * Checks how the answers given in a challenge are scored, stored and sent. The scoring function is
 * tested alone first; the fixture then builds five-question challenges whose stored answers live
 * under a key made from the challenge id. Each accepted answer but the last is appended to that
 * storage, which init() replays when a new Defi with the same id is built, and the last answer
 * sends the whole side to the server. A final test reads the excerpt duration of a question.
 */
#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "model/match/defi.h"
#include "model/match/scoring.h"
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

constexpr int Right = 2;
constexpr int Wrong = 0;

class DefiTest : public ModelTest {
protected:
    static DefiPtr challenge(const QString& id = "9", bool mine = true) {
        auto defi = std::make_shared<Defi>("", 5);
        // The id has to be set before init(), which looks up the stored answers by it.
        defi->IdDefi = id;
        defi->Defieur = mine ? players().moi : opponent("7");
        defi->Adversaire = mine ? opponent("7") : players().moi;
        for (const QuestionPtr& question : defi->Questions)
            question->BonneReponse = Right;
        defi->init();
        return defi;
    }

    static QString stored() { return DataStorage::GetString("id9"); }
};

TEST(Scoring, FollowsTheAnswerTimeInWholeHundredths) {
    // Time is cut to whole hundredths, so 9 ms still scores 3200. Up to 2 s each hundredth costs 7
    // points: 1534 ms gives 3200 - 153 * 7 = 2129. After that it costs 1.2: 2210 ms gives 1800 -
    // 25.2, rounded to 1775. The score reaches its floor of 150 at 15750 ms.
    const std::pair<int, int> cases[]{{0, 3200},    {9, 3200},    {1534, 2129}, {1999, 1807}, {2000, 1800},
                                      {2009, 1800}, {2210, 1775}, {10000, 840}, {15750, 150}, {INT_MAX, 150}};
    for (const auto& [milliseconds, score] : cases)
        EXPECT_EQ(scoreOfRightAnswer(milliseconds, 1), score) << milliseconds << " ms";
}

TEST(Scoring, SurvivesAnySettings) {
    EXPECT_EQ(scoreOfRightAnswer(2000, 9), 1800 + 900);
    Settings::Scoring::bonusConsecutif.clear();
    EXPECT_EQ(scoreOfRightAnswer(2000, 1), 1800);
    Settings::Scoring::bonus = 1e30F;
    EXPECT_EQ(scoreOfRightAnswer(0, 1), INT_MAX);
}

TEST_F(DefiTest, ScoresStoresAndFinallySendsMySide) {
    const DefiPtr defi = challenge("9", false);
    QList<int> scores;
    for (const int answer : {Right, Right, Wrong, Right})
        scores << defi->DonneReponse(defi->QuestionEnCours(), answer, 2000);
    // The second right answer in a row earns 300 more. The wrong one breaks the streak, so the
    // fourth is back to 1800.
    EXPECT_THAT(scores, ElementsAre(1800, 2100, 0, 1800));
    EXPECT_EQ(defi->Questions[1]->ReponseAdversaire, (Reponse{Right, 2000, 2100}));
    EXPECT_EQ(defi->Questions[1]->ReponseDefieur, Reponse());

    peer.expect("11,1,9");
    defi->DonneReponse(4, -1, 30000);
    EXPECT_EQ(defi->QuestionEnCours(), -1);
    // Each entry reads question, answer, milliseconds, score. The fifth answer is sent but not
    // added here.
    EXPECT_EQ(stored(), "0,2,2000,1800;1,2,2000,2100;2,0,2000,0;3,2,2000,1800;");
    exchange();
    const Json answers = sent("11,1,9", "11");
    EXPECT_EQ(answers.at("code_adv"), "7");
    EXPECT_EQ(writeJson(answers.at("tab_reponses").at("1")), R"({"id_reponse":2,"chrono":2000,"score":2100})");
    EXPECT_EQ(writeJson(answers.at("tab_reponses").at("4")), R"({"id_reponse":-1,"chrono":30000,"score":0})");
}

TEST_F(DefiTest, AnInvalidAnswerChangesNothing) {
    const DefiPtr defi = challenge();
    // With five questions, indexes run from 0 to 4, answers from -1 to 3, and time may not be
    // negative. A rejected call hands back its fourth argument, here 77.
    for (const auto& [question, answer, time] : {std::array{-1, 0, 0}, {5, 0, 0}, {0, -2, 0}, {0, 4, 0}, {0, 0, -1}})
        EXPECT_EQ(defi->DonneReponse(question, answer, time, 77), 77);
    EXPECT_EQ(defi->QuestionEnCours(), 0);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(defi->getMaReponse(5), nullptr);
}

TEST_F(DefiTest, ResumesWithTheStoredScoresAndANewStreak) {
    const DefiPtr interrupted = challenge();
    interrupted->DonneReponse(0, Right, 1534);
    interrupted->DonneReponse(1, Right, 2210);
    EXPECT_EQ(challenge("other")->QuestionEnCours(), 0);

    const DefiPtr resumed = challenge();
    EXPECT_EQ(resumed->QuestionEnCours(), 2);
    EXPECT_EQ(resumed->Questions[1]->ReponseDefieur, (Reponse{Right, 2210, 2075}));
    // The stored answers bring back their scores but not their streak, so a third right answer in
    // a row gets no bonus.
    EXPECT_EQ(resumed->DonneReponse(2, Right, 2000), 1800);

    resumed->ClearStorage();
    EXPECT_EQ(challenge()->QuestionEnCours(), 0);
}

TEST_F(DefiTest, ADamagedAnswerEndsTheReplayAndLaterOnesStillResume) {
    // In turn: a field that is not a number, a missing field, an answer out of range, and a
    // question out of sequence.
    for (const QString damage : {"1,2,x,5", "1,2,3", "1,9,3,5", "3,2,3,5"}) {
        SCOPED_TRACE(damage.toStdString());
        DataStorage::SetString("id9", "0,2,10,99;" + damage + ";2,2,10,99;");
        const DefiPtr defi = challenge();
        EXPECT_EQ(defi->QuestionEnCours(), 1);
        defi->DonneReponse(1, Right, 2000);
        // Reaching 2 shows that the new answer replaced the damaged entry. Had the old entry for
        // question 2 survived behind it, the replay would have reached 3.
        EXPECT_EQ(challenge()->QuestionEnCours(), 2);
    }
    DataStorage::SetString("id9", "0,2,1,1;1,2,1,1;2,2,1,1;3,2,1,1;4,2,1,1;");
    EXPECT_EQ(challenge()->QuestionEnCours(), 4) << "a replay leaves the last question to answer";
}

TEST(Question, ReadsTheDurationOfAStreamedExcerpt) {
    // A missing duration gives -1, while text that is not a number gives 0.
    const std::pair<const char*, int> cases[]{{"{}", -1},
                                              {R"({"duree_musique": "x"})", 0},
                                              {R"({"duree_musique": "30"})", 30},
                                              {R"({"duree_musique": 9})", 9}};
    for (const auto& [record, duration] : cases) {
        Question question;
        question.SetStreamingRelatedData(Json::parse(record));
        EXPECT_EQ(question.musicDuration, duration) << record;
    }
}

} // namespace
