#include "support/match_steps.h"

#include "core/app/game_manager.h"
#include "core/ui/audio/audio_manager.h"
#include "drive/driver.h"
#include "model/match/defi.h"
#include "model/players/players_manager.h"
#include "support/other_game.h"

namespace {

const Defi& currentMatch() {
    return *GameManager::playersManager->DefiEnCours;
}

} // namespace

void awaitQuestion(Driver& driver) {
    driver.until([&] { return driver.scene() == "GameQuiz" && AudioManager::instance()->IsPlayingMusic(); });
}

int rightAnswer() {
    return currentMatch().getBonneReponse(currentMatch().QuestionEnCours());
}

void answerQuestion(Driver& driver, bool right) {
    awaitQuestion(driver);
    driver.tap("answer", (rightAnswer() + (right ? 0 : 1)) % 4);
}

void playTurn(Driver& driver, int rightAnswers) {
    driver.until("GameQuiz");
    while (currentMatch().QuestionEnCours() >= 0)
        answerQuestion(driver, rightAnswers-- > 0);
    driver.until("GameQuizResults");
    awaitResults(driver);
}

void awaitResults(Driver& driver) {
    driver.until("bottomToolbar");
    driver.wait(0.6);
}

void leaveResults(Driver& driver) {
    for (const char* step : {"NextSoloGoLobby", "Next", "Next", "Next"}) {
        if (driver.shows(step)) {
            driver.tap(step);
            driver.wait(0.6);
        }
    }
    // The playlist choice of a rematch leads back to the lobby.
    if (driver.scene() == "GameChoice")
        driver.tap("back");
    driver.until("Lobby");
    driver.wait(1);
}

void playTurn(OtherGame& game, int questions) {
    for (int i = 0; i < questions; ++i)
        game.run({"until questionText", "tap answer"});
    game.run({"until Next", "wait 0.6"});
}
