#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "model/match/defi.h"
#include "model/players/players_manager.h"
#include "support/match_steps.h"
#include "support/other_game.h"

namespace {

constexpr int Questions = 5;

// The game is killed at some step of a newcomer's waiting challenge, and started again.
class KilledMatch : public JourneyTest {
protected:
    void killAfter(int answers, const QStringList& lastCommands) {
        server.start();
        OtherGame earlier(server.url(), options.dataDir);
        earlier.registerAccount("ada@example.org");
        earlier.run({"tap gamePanel"});
        // The Nth answer is the Nth button, so that they can be told apart afterwards.
        for (int i = 0; i < answers; ++i)
            earlier.run({"until questionText", "tap answer " + QString::number(i % 4)});
        earlier.run(lastCommands);
        earlier.kill();

        start();
        driver->until("Lobby");
        driver->wait(1);
    }

    void expectToResumeAt(int question) {
        driver->tap("gamePanel");
        awaitQuestion(*driver);
        const Defi& match = *GameManager::playersManager->DefiEnCours;
        EXPECT_EQ(match.QuestionEnCours(), question);
        for (int i = 0; i < question; ++i)
            EXPECT_EQ(match.getMaReponse(i)->NuReponse, i % 4);
        playTurn(*driver);
    }

    static bool stillMyTurn() { return !GameManager::playersManager->DefisAJouer.isEmpty(); }
};

class KilledAfterAnswer : public KilledMatch, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(KilledMatch, DuringTheCountdownStartsAfresh) {
    killAfter(0, {"until GameLoading", "wait 1"});
    expectToResumeAt(0);
}

TEST_P(KilledAfterAnswer, KeepsEveryAnswerGiven) {
    // Half of them the very moment of the tap, the others in the middle of the next question.
    killAfter(GetParam(), GetParam() % 2 == 1 ? QStringList() : QStringList{"until questionText", "wait 2"});
    expectToResumeAt(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Each, KilledAfterAnswer, testing::Range(0, Questions), testing::PrintToStringParamName());

TEST_F(KilledMatch, AsTheAnswersLeaveAsksTheLastQuestionAgainUnlessTheyArrived) {
    killAfter(Questions, {});
    if (stillMyTurn())
        expectToResumeAt(Questions - 1);
}

TEST_F(KilledMatch, OnTheResultsHasBeenPlayed) {
    killAfter(Questions, {"until GameQuizResults"});
    EXPECT_FALSE(stillMyTurn());
}
