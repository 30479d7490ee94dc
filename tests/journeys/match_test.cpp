/*
 * Plays whole matches, against the house player and alone, from the lobby through the quiz to the
 * results and what follows them. The fixture's helpers open a match, and the shared match steps
 * wait for questions, answer them and leave the results. The server's settings are changed before
 * the login that loads them, the game's own copies after it, so that the login does not overwrite
 * them. The checks compare what the screen shows with the current match and player in memory.
 * Several tests break a step on purpose, with a stopped server, a missing excerpt or a spoilt
 * answer, and then look for a way on.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/audio/audio_manager.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "model/match/match_manager.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "net/transfer_limits.h"
#include "platform/scene/stage.h"
#include "promo/notices/interstitial_behaviour.h"
#include "promo/notices/interstitial_system.h"
#include "screens/match/quiz/milestones.h"
#include "support/match_steps.h"
#include "support/other_game.h"
#include "support/screen_audit.h"

#include <QJSValue>

class Match : public JourneyTest {
protected:
    // Looks the match up at every call, so it follows the game when one match replaces another; do
    // not keep the reference across such a change. It is not valid before the first match has
    // arrived.
    static const Defi& defi() { return *GameManager::playersManager->DefiEnCours; }
    static int gold() { return GameManager::playersManager->moi->Golds(); }
    static bool musicPlays() { return AudioManager::instance()->IsPlayingMusic(); }
    static QString shouted(const QString& key) { return translate(key).toUpper(); }

    // A newcomer has one waiting.
    void acceptChallenge() {
        // Returns right after the tap, while the match is still being fetched. A test that touches
        // the match has to wait for the loading scene or for a question first.
        loginAsGuest();
        driver->tap("gamePanel");
    }

    // The mode is the name of the button to press, and both modes used here lead to the same
    // screen of playlists.
    void openPlaylists(const QString& mode = "ChooseRandom") {
        driver->tap("CreateMatch");
        driver->until(mode);
        driver->wait(0.5);
        driver->tap(mode);
        driver->until("moviesTab");
        driver->wait(0.1);
    }

    void closeTutorial(const QString& shot) {
        driver->until("tutorial");
        driver->wait(0.6);
        inspect(shot);
        driver->tap("tutorial");
        driver->wait(0.1);
    }

    // Through the relay: the next post that holds this sub-request gets nonsense for an answer.
    void garbleNext(const QString& subRequest) {
        // The name lists the sub-requests of a post, separated by commas. It is split so that
        // whole entries are compared: "8" is found in "8,13" but not in "18". The flag is
        // exchanged only when the entry is there, so other posts do not use up the one spoilt
        // answer. A new call replaces the handler of the last one.
        relay->setHandler([subRequest, done = false](Relay::Exchange& exchange) mutable {
            if (exchange.name.split(',').contains(subRequest) && !std::exchange(done, true))
                exchange.body = "<html>";
            else
                exchange.forward();
        });
    }

    // Leaves a solo match after one answer and opens the choice that resumes it.
    void interruptSoloMatch() {
        openPlaylists("ChooseSolo");
        driver->tap("SelectPlaylist");
        answerQuestion(*driver);
        // Loads the lobby directly, without the game's own way out of a quiz. One question is
        // answered by then, so the match resumes at index 1.
        Scenes::Load("Lobby");
        driver->wait(2);
        tapAndWait("CreateMatch");
    }

    // With the server's notices on, past the one that may greet a newcomer.
    void loginWithNotices() {
        server.changeSettings({{"Interstitials", {{"enableModule", true}}}});
        loginAsGuest();
        // The notice does not come every time, so it is closed only if it is there. Left open, it
        // would lie over the lobby.
        if (driver->shows("actionButton")) {
            driver->tap("actionButton");
            driver->wait(1.5);
        }
    }

    // Gives the positions of the answers that can still be tapped, so it can be compared with the
    // position of the right one.
    QList<int> usableAnswers() {
        QList<int> usable;
        for (int i = 0; i < driver->count("answer"); ++i)
            if (driver->item("answer", i)->property("interactable").toBool())
                usable.append(i);
        return usable;
    }
};

TEST_F(Match, AGuestSendsAChallengeWithTheTutorialsOnTheWay) {
    speakFrench();
    // With a house player that does not answer, his score stays open until the end of the test.
    server.start({"--house-delay", "3600"});
    loginAsGuest();
    // Forgets that these scenes have shown their tutorials. It is done after the login and before
    // any of them opens.
    for (const char* scene : {"GameChoice", "GameQuiz", "GameQuizResults"})
        DataStorage::DeleteKey(QString("Tuto") + scene);
    openPlaylists();
    closeTutorial("playlist_tutorial");
    inspect("playlist");
    driver->tap("SelectPlaylist");

    driver->until("countdownText");
    driver->wait(0.8);
    inspect("loading");
    driver->until("countdownNumber");
    // Puts the readings about 0.6 seconds into each number. With a second between them they fall
    // at 0.6, 1.6 and 2.6, well away from the changes at 1 and 2.
    driver->wait(0.6);
    inspect("countdown");
    for (const char* number : {"3", "2", "1"}) {
        EXPECT_EQ(driver->text("countdownNumber"), number);
        driver->wait(1);
    }
    EXPECT_EQ(driver->scene(), "GameQuiz");
    driver->wait(3);
    EXPECT_FALSE(musicPlays()) << "the first excerpt waits for the tutorial";
    closeTutorial("quiz_tutorial");

    for (const bool right : {true, false, true, true, true})
        answerQuestion(*driver, right);
    // Times are in milliseconds. The seconds spent on the tutorial must not be counted: the clock
    // starts with the excerpt.
    EXPECT_LT(defi().getMaReponse(0)->TempsReponse, 500);
    EXPECT_EQ(driver->text("leftPlayerScore"), translate("Waiting"));
    EXPECT_EQ(PlaylistManager::instance()->GetUserInfo(defi().LaPlaylist->code)->xp, 1);
    driver->wait(0.4);
    inspect("quiz_streak");
    driver->wait(0.8);
    // Kept from the quiz, to be compared with the header of the results and with the score in
    // memory.
    const QString score = driver->text("rightPlayerScore");

    driver->until("clapText");
    driver->wait(1);
    inspect("results_clap");
    EXPECT_EQ(driver->text("clapText"), shouted("ChallengeSent"));
    closeTutorial("results_tutorial");
    awaitResults(*driver);
    EXPECT_EQ(driver->text("rightPlayerScore"), score);
    EXPECT_EQ(score.toInt(), defi().ScoreMoi());
    // Five answers of which one was wrong leave four times on the screen.
    EXPECT_EQ(driver->count("answerTime"), 4);
    inspect("results_first_turn");
    driver->tap("Next");
    driver->until("Lobby");
}

TEST_F(Match, AWonSecondTurnLeadsToTheWeekAndARematch) {
    acceptChallenge();
    awaitQuestion(*driver);
    // Turns his time into seconds: 2500 becomes 2.5. The marker must be missing 0.2 seconds before
    // that moment and be there 0.6 seconds after it.
    const double hisTime = defi().getReponseAdversaire(0)->TempsReponse / 1000.0;
    driver->wait(hisTime - 0.2);
    EXPECT_FALSE(driver->shows("opponentMarker"));
    driver->wait(0.8);
    EXPECT_TRUE(driver->shows("opponentMarker"));
    inspect("quiz");
    playTurn(*driver);
    EXPECT_EQ(driver->text("leftPlayerScore").toInt(), defi().ScoreLautre());
    inspect("results");

    driver->tap("Next");
    driver->until("GameWin");
    // The amount is read twice, before it starts to move and after it has settled: 300 is the old
    // balance and 315 the one with the gain of 15.
    driver->wait(1.9);
    EXPECT_EQ(driver->text("goldAmountText"), "300");
    EXPECT_TRUE(driver->shows("ticketContainer"));
    inspect("win");
    driver->wait(3);
    EXPECT_EQ(driver->text("goldAmountText"), "315");
    EXPECT_EQ(DataStorage::GetInt("BestScore", 0, true), defi().ScoreMoi());

    driver->tap("Next");
    // The week's score counts up as well, so it still reads 0 after 0.3 seconds and 1 after a full
    // second.
    driver->wait(0.3);
    EXPECT_EQ(driver->text("scoreRightText"), "0");
    driver->wait(0.7);
    EXPECT_EQ(driver->text("scoreRightText"), "1");
    EXPECT_EQ(driver->text("scoreLeftText"), "0");
    inspect("week");

    driver->tap("Next");
    driver->until("SelectPlaylist");
    EXPECT_EQ(driver->text("SelectPlaylist"), defi().LaPlaylist->title) << "the last playlist comes first";
    inspect("playlist_rematch");
    driver->tap("SelectPlaylist");
    // The 0 makes this the lost match that the next part needs.
    playTurn(*driver, 0);
    leaveResults(*driver);

    // He has answered and challenged me again: the match that I lost comes before the new one.
    driver->tap("gamePanel");
    driver->until("clapText");
    EXPECT_EQ(driver->text("clapText"), shouted("PreviousResults"));
    driver->until("Next");
    driver->wait(0.6);
    driver->tap("Next");
    driver->until("GameLose");
    driver->wait(4);
    EXPECT_FALSE(driver->shows("ticketContainer"));
    EXPECT_EQ(driver->text("goldAmountText").toInt(), gold());
    inspect("lose");
    driver->tap("Next");
    driver->wait(1);
    driver->tap("Next");
    driver->until("GameLoading");

    // The match that follows counts from the balance that holds the last one's gain, to the one the lobby shows.
    const int before = gold();
    playTurn(*driver);
    driver->tap("Next");
    driver->until("GameWin");
    driver->wait(1.9);
    EXPECT_EQ(driver->text("goldAmountText").toInt(), before);
    driver->wait(3);
    EXPECT_EQ(driver->text("goldAmountText").toInt(), before + Settings::Gain::win);
    leaveResults(*driver);
    // Read again in the lobby: going back must neither drop the gain nor add it twice.
    EXPECT_EQ(gold(), before + Settings::Gain::win);
}

// The rematch is offered, not imposed: its playlist choice has the way back, and that leads to the lobby.
TEST_F(Match, APlayerWhoWantsNoRematchGoesBackToTheLobby) {
    acceptChallenge();
    playTurn(*driver);
    // Each tap leads to the next screen, and the pause lets it settle before the button of the
    // same name is tapped there.
    for (const char* screen : {"GameWin", "GameWeekResults", "GameChoice"}) {
        driver->tap("Next");
        driver->until(screen);
        driver->wait(1);
    }
    driver->until("SelectPlaylist");
    inspect("playlist_rematch_back");
    driver->tap("back");
    driver->until("Lobby");
    driver->wait(1);
    EXPECT_EQ(driver->scene(), "Lobby");
    EXPECT_TRUE(driver->shows("CreateMatch"));
}

// A guest's name and a house player's are written in the lobby's capitals in the header of the match too.
TEST_F(Match, TheHeaderNamesBothPlayersAsTheLobbyDoes) {
    speakFrench();
    loginAsGuest();
    // Read in the lobby, because the row is gone once the match opens.
    const QString opponent = driver->text("opponentName");
    const QString me = GameManager::playersManager->moi->DisplayName();
    // The name has to begin in small letters. If it were in capitals already, the last check would
    // pass whatever the header did.
    ASSERT_TRUE(me.startsWith(translate("serveur.invite").toLower())) << me.toStdString();
    driver->tap("gamePanel");
    awaitQuestion(*driver);
    EXPECT_EQ(driver->text("leftPlayerName"), opponent);
    EXPECT_EQ(driver->text("rightPlayerName"), me.toUpper());
}

TEST_F(Match, ALongNameElidesAtItsSizeInTheResultsHeader) {
    acceptChallenge();
    const QString name = "Maximilienne Eugenie";
    // Changed in memory only, before the results build their header.
    GameManager::playersManager->moi->setPseudo(name);
    playTurn(*driver);
    inspect("results_long_name");
    const QQuickItem* label = driver->item("rightPlayerName");
    // The named item is a wrapper; what is drawn is the text item directly inside it, and the
    // search must not go deeper.
    const auto* text = label->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(driver->text("rightPlayerName"), name.toUpper());
    // Qt Quick sets truncated when a text is cut short. Together with the size below it shows that
    // the name was shortened at full size, not made smaller to fit.
    EXPECT_TRUE(text->property("truncated").toBool());
    EXPECT_EQ(text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(),
              label->property("size").toInt());
}

// The mystery opponent of a random match is named in one block, not with a word of it alone on the second line.
TEST_F(Match, ThePlaylistChoiceNamesAMysteryOpponentInOneBlock) {
    loginAsGuest();
    openPlaylists();
    inspect("choice_mystery");
    EXPECT_FALSE(leavesALoneWord(driver->item("description"))) << driver->text("description").toStdString();
}

// The house player's tag and a name of the longest house player's length are read whole, on the phone's width,
// the second at a slightly smaller size than the first.
TEST_F(Match, TheHeaderShowsAHouseTagWhole) {
    // The width decides how much of a name fits, so it is set before the game starts.
    options.size = {360, 640};
    acceptChallenge();
    GameManager::playersManager->moi->setPseudo("Maestro (maison)");
    awaitQuestion(*driver);
    inspect("quiz_house_tag");
    // Returns whether the name was cut and the size at which it was really drawn, which can be
    // smaller than the size asked for.
    const auto drawn = [&](const QString& name) {
        const auto* text = driver->item(name)->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
        return std::pair(text->property("truncated").toBool(),
                         text->property("fontInfo").value<QJSValue>().property("pixelSize").toInt());
    };
    ASSERT_EQ(driver->text("leftPlayerName"), "USHER (HOUSE)");
    ASSERT_EQ(driver->text("rightPlayerName"), "MAESTRO (MAISON)");
    const auto [opponentElided, opponentSize] = drawn("leftPlayerName");
    const auto [myElided, mySize] = drawn("rightPlayerName");
    EXPECT_FALSE(opponentElided);
    EXPECT_FALSE(myElided);
    EXPECT_EQ(opponentSize, driver->item("leftPlayerName")->property("size").toInt());
    EXPECT_LT(mySize, opponentSize);
    // Allows a reduction of 15 percent at most: with 40 for the opponent, mine may be from 34 to
    // 39.
    EXPECT_GE(mySize, opponentSize * 0.85);
}

// A guest is offered no chat at all, so this takes an account. The state comes with the answers, which the house
// player's cannot say, so it is set before the results show their toolbar.
TEST_F(Match, TheResultsOfferNoChatToAPlayerWhoHasBlockedMe) {
    registerAccount();
    driver->tap("gamePanel");
    driver->until("GameQuiz");
    // A negative index means that no question is left. playTurn is not used because it goes on to
    // the finished results, and the state must be set before they show their toolbar.
    while (defi().QuestionEnCours() >= 0)
        answerQuestion(*driver, true);
    driver->until("GameQuizResults");
    defi().Lautre()->NbMess = MessManager::blacklistedByHim;
    awaitResults(*driver);
    inspect("results_blocked");
    EXPECT_TRUE(driver->shows("Next"));
    EXPECT_FALSE(driver->shows("chatButtonPanel"));
}

TEST_F(Match, TheFirstSheetMayOpenByItselfAndAHeartLikesItsTrack) {
    server.changeSettings({{"resultsAutoOpen", true}});
    acceptChallenge();
    // Answers 0, 2 and 4 are right, 1 and 3 are wrong.
    for (int i = 0; i < 5; ++i)
        answerQuestion(*driver, i % 2 == 0);
    driver->until("GameQuizResults");
    driver->until("trackPanel");
    driver->wait(0.6);
    inspect("results_sheet");
    // The sheet that opens by itself is the first question's, and it keeps the toolbar away until
    // it is closed.
    EXPECT_EQ(GameManager::playersManager->FicheDuFilm->IdMusique, defi().Questions[0]->IdMusique);
    EXPECT_FALSE(driver->shows("bottomToolbar"));
    driver->tap("Close");
    driver->wait(0.6);
    // With the sheet closed, all the posters must have been revealed, those of the wrong answers
    // too.
    for (const QuestionPtr& question : defi().Questions)
        EXPECT_TRUE(question->AfficheSprite);

    // The heart of a track that is not liked yet has this name. Tapping the one in the third row
    // likes that track, which leaves exactly one likeButton below.
    driver->tap("dislikeButton", 2);
    driver->until([] { return defi().Questions[2]->Jaime; });
    driver->wait(3);
    driver->tap("Close");
    driver->wait(1);
    EXPECT_EQ(driver->count("likeButton"), 1);
    inspect("results_liked");

    // A sheet is fetched once.
    server.stop();
    // The first row's sheet was loaded when it opened by itself, so it must show again without a
    // server, and the way on must work too.
    driver->tap("mainButton", 0);
    driver->wait(0.6);
    EXPECT_TRUE(driver->shows("trackPanel"));
    driver->tap("Next");
    driver->until("goldAmountText");
}

TEST_F(Match, ARefusedSheetLeavesTheWayOn) {
    server.changeSettings({{"resultsAutoOpen", true}});
    acceptChallenge();
    for (int i = 0; i < 5; ++i)
        answerQuestion(*driver);
    driver->until("resultRow");
    // The ids are replaced after the rows have appeared and before the sheet opens by itself, so
    // the request asks for a sheet that the server does not have. The match is const here, but its
    // questions are held by pointer and can be changed.
    defi().Questions[0]->IdMusique = defi().Questions[0]->IdFilm = "0";
    driver->until("bottomToolbar");
    EXPECT_FALSE(driver->shows("trackPanel"));
}

TEST_F(Match, ResultsComeBackAtOnceWithTheSheetThatLedToTheSignIn) {
    acceptChallenge();
    playTurn(*driver);
    const QString score = driver->text("rightPlayerScore");
    driver->tap("mainButton", 3);
    driver->until("trackPanel");
    driver->wait(0.6);
    // Kept so that the picture after the return can be compared with it: the sheet must come back
    // as it was.
    const Sprite poster = GameManager::playersManager->FicheDuFilm->Affiche;
    driver->tap("OpenDeezerAuth");
    driver->until("MusicPartner");
    driver->wait(0.5);
    driver->tap("back");
    driver->until("GameQuizResults");
    // Checked almost at once, so a score that counted up again, or waited for the server, would be
    // caught.
    driver->wait(0.1);
    EXPECT_EQ(driver->text("rightPlayerScore"), score);
    driver->until("trackPanel", 1);
    EXPECT_EQ(GameManager::playersManager->FicheDuFilm->IdMusique, defi().Questions[3]->IdMusique);
    EXPECT_EQ(GameManager::playersManager->FicheDuFilm->Affiche, poster);
}

TEST_F(Match, ResultsAreAskedForAgainAfterASignInThatAPauseReloaded) {
    acceptChallenge();
    playTurn(*driver);
    driver->tap("mainButton", 3);
    driver->until("trackPanel");
    driver->wait(0.6);
    driver->tap("OpenDeezerAuth");
    driver->until("MusicPartner");
    driver->wait(2);
    // Suspending the game on the sign-in screen is what makes it reload, so the results can no
    // longer simply be taken up again.
    driver->suspend(1);
    driver->wait(2);

    int results = 0;
    const Lifetime counting;
    // Counts the answers and does not just wait for one, because a second request would be as
    // wrong as none. The subscription starts before the way back that triggers the request.
    GameManager::cnx->OnCnxResultatPartie.add(counting, [&results] { ++results; });
    driver->tap("back");
    driver->until("GameQuizResults");
    EXPECT_EQ(results, 1);
}

TEST_F(Match, FavouritesAreLimitedAndReachTheServer) {
    loginAsGuest();
    openPlaylists();
    driver->tap("favoritesTab");
    EXPECT_TRUE(driver->shows("favoriteTextPanel"));
    inspect("playlist_no_favourite");

    driver->tap("moviesTab");
    // Three favourites are allowed, so the taps on rows 0 to 2 count and the fourth raises the
    // popup.
    for (int i = 0; i < 4; ++i)
        driver->tap("LikePlaylist", i);
    EXPECT_EQ(popupMessage(), translate("PopupPlaylistFavoriteTexte").replace("{n}", "3"));
    answerPopup();
    driver->tap("favoritesTab");
    ASSERT_EQ(driver->count("SelectPlaylist"), 3);
    // Among the favourites the same button takes one away, which leaves two.
    driver->tap("LikePlaylist", 1);
    ASSERT_EQ(driver->count("SelectPlaylist"), 2);
    const QStringList kept{driver->text("SelectPlaylist", 0), driver->text("SelectPlaylist", 1)};

    driver->tap("back");
    driver->until("ChooseRandom");
    driver->wait(1);
    // Forgets the lists in memory and asks for new ones, so the two favourites found below come
    // from the server.
    PlaylistManager::instance()->Clear();
    PlaylistManager::instance()->reload = true;
    driver->tap("ChooseRandom");
    driver->until("favoritesTab");
    driver->tap("favoritesTab");
    ASSERT_EQ(driver->count("SelectPlaylist"), 2);
    // Compares the titles without regard to order, since the server may list them differently.
    EXPECT_THAT(kept,
                testing::UnorderedElementsAre(driver->text("SelectPlaylist", 0), driver->text("SelectPlaylist", 1)));
}

TEST_F(Match, TheFiftyFiftyRemovesTwoWrongAnswersWhileTheGoldLasts) {
    // At 200 a use, the 300 of a newcomer pay for one and leave 100, which is too little for a
    // second.
    server.changeSettings({{"Tarifs", {{"prix5050", 200}}}});
    acceptChallenge();
    awaitQuestion(*driver);
    driver->tap("HighlightBadAnswers");
    // The second tap on the same question must neither cost anything nor remove another answer:
    // the gold stays at 100 and two answers can still be used.
    driver->tap("HighlightBadAnswers");
    driver->wait(1);
    EXPECT_THAT(usableAnswers(), testing::AllOf(testing::SizeIs(2), testing::Contains(rightAnswer())));
    EXPECT_EQ(gold(), 100);
    inspect("quiz_fifty_fifty");
    answerQuestion(*driver, true);

    awaitQuestion(*driver);
    driver->tap("HighlightBadAnswers");
    // On the next question 100 is less than 200, so the popup comes up, the music stops under it
    // and all four answers remain.
    EXPECT_EQ(popupMessage(), translate("GoldError2"));
    EXPECT_FALSE(musicPlays());
    answerPopup();
    EXPECT_EQ(usableAnswers().size(), 4);

    playTurn(*driver);
    driver->tap("Next");
    driver->wait(5);
    EXPECT_EQ(driver->text("goldAmountText").toInt(), gold()) << "the count ends on the real balance";
}

TEST_F(Match, APauseHidesTheAnswersAndStopsTheClock) {
    speakFrench();
    acceptChallenge();
    // The least room that the quiz may get.
    Settings::BannersSettings::sceneRules["GameQuiz"] = {true, true};
    awaitQuestion(*driver);
    // One second passes before the pause and five during it. The time recorded must be near 1000,
    // so none of the pause is counted.
    driver->wait(1);
    driver->tap("PauseGame");
    driver->wait(5);
    EXPECT_FALSE(driver->shows("answer"));
    EXPECT_FALSE(musicPlays());
    inspect("quiz_pause");
    driver->tap("ResumeGame");
    answerQuestion(*driver, false);
    EXPECT_NEAR(defi().getMaReponse(0)->TempsReponse, 1000, 200);
    driver->wait(0.6);
    inspect("quiz_wrong");

    // Opened between two questions, the panel holds the next one back too.
    driver->tap("adBanner");
    inspect("ad_page");
    driver->tap("closeAd");
    // Closing the ad does not start the quiz again. The panel still holds the next question after
    // five seconds, and its answer then takes less than 200 milliseconds.
    driver->wait(5);
    EXPECT_FALSE(musicPlays());
    driver->tap("ResumeGame");
    answerQuestion(*driver);
    EXPECT_LT(defi().getMaReponse(1)->TempsReponse, 200);

    awaitQuestion(*driver);
    driver->wait(0.5);
    // Here the ad is opened in the middle of a question, where it must stop the music and leave
    // the panel up as well.
    driver->tap("adBanner");
    driver->tap("closeAd");
    EXPECT_TRUE(driver->shows("ResumeGame"));
    EXPECT_FALSE(musicPlays());
}

TEST_F(Match, TheClockStopsWithTheTimeBarOrWithTheExcerpt) {
    acceptChallenge();
    driver->until("GameLoading");
    // Set while the match is loading, before the first question starts its clock.
    Settings::answerTime = 2;
    awaitQuestion(*driver);
    // Three seconds go past a limit of two, so the late answer is recorded with 2000 and not with
    // the time that really passed.
    driver->wait(3);
    answerQuestion(*driver);
    EXPECT_NEAR(defi().getMaReponse(0)->TempsReponse, 2000, 50);

    // An excerpt shorter than the time bar now sets the limit: the answer comes after 1.5 seconds
    // and is recorded with 1000.
    Settings::Audio::musicQuizDuration = 1;
    awaitQuestion(*driver);
    driver->wait(1.5);
    driver->tap("PauseGame");
    driver->tap("ResumeGame");
    EXPECT_FALSE(musicPlays()) << "an excerpt that is over stays over";
    driver->tap("answer");
    EXPECT_NEAR(defi().getMaReponse(1)->TempsReponse, 1000, 50);
}

TEST_F(Match, ANegativeAnswerTimeLosesNoAnswer) {
    acceptChallenge();
    // With a negative limit the answer must still be taken and lead to the question at index 1.
    Settings::answerTime = -5;
    answerQuestion(*driver);
    EXPECT_EQ(defi().QuestionEnCours(), 1);
}

TEST_F(Match, QuittingLosesNeitherTheAnswersNorTheTimeSpent) {
    server.start();
    QString score;
    {
        // The block ends the other game before this one starts on the same data folder. It has
        // answered two questions and spent about four seconds on the third.
        OtherGame earlier(server.url(), options.dataDir);
        earlier.registerAccount("ada@example.org");
        earlier.run({"tap gamePanel", "until questionText", "tap answer", "until questionText", "tap answer",
                     "until questionText", "wait 4"});
        score = earlier.texts("rightPlayerScore").value(0);
    }
    // Without streaming, only what is left is downloaded.
    start();
    driver->until("gamePanel");
    // Set after the login and before the match is opened, so that its excerpts are downloaded as
    // files.
    Settings::Audio::Streaming::provider = ProviderType::None;
    driver->tap("gamePanel");
    awaitQuestion(*driver);
    EXPECT_EQ(defi().QuestionEnCours(), 2);
    // The excerpt at index 1 belongs to a question that was answered before the restart, so it is
    // not fetched again.
    EXPECT_FALSE(MatchManager::instance()->musics[1]);
    EXPECT_EQ(driver->text("rightPlayerScore"), score);
    playTurn(*driver);
    // The four seconds from before the restart still count, and the answer given now adds little
    // to them.
    EXPECT_NEAR(defi().getMaReponse(2)->TempsReponse, 4000, 200);
}

TEST_F(Match, AnExcerptPastItsBoundFailsAsALostDownload) {
    useRelay();
    acceptChallenge();
    driver->until("GameLoading");
    // It would still play once its padding is read: only the bound turns it down.
    relay->setHandler([second = defi().Questions[1]->IdMusique](Relay::Exchange& exchange) {
        exchange.forward();
        if (exchange.name.contains(second + '.'))
            exchange.body += QByteArray(TransferLimit::Excerpt, '\0');
    });
    // The first question can still be played; the failure shows when the second one needs its
    // excerpt.
    answerQuestion(*driver);
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
}

TEST_F(Match, AMissingExcerptOffersAnotherMatch) {
    acceptChallenge();
    driver->until("GameLoading");
    // Kept because defi() will give the match that replaces this one.
    const QString broken = defi().IdDefi;
    defi().Questions[1]->musicUrl = server.url() + "/musiques/mp3_80/missing.mp3";
    answerQuestion(*driver);
    EXPECT_EQ(popupMessage(), translate("CancelledMatchErrorAuto"));
    inspect("quiz_missing_excerpt");
    // The second button asks for another match, which must start from its first question.
    answerPopup("secondButton");
    awaitQuestion(*driver);
    EXPECT_NE(defi().IdDefi, broken);
    EXPECT_EQ(defi().QuestionEnCours(), 0);
}

TEST_F(Match, AMissingAddressIsFoundBeforeTheCountdown) {
    loginAsGuest();
    Settings::Audio::Streaming::checkUrls = true;
    openPlaylists();
    driver->tap("SelectPlaylist");
    driver->until([] { return GameManager::playersManager->DefiEnCours != nullptr; });
    const QString broken = defi().IdDefi;
    // Has to happen after the match has arrived and before its addresses are checked. The match is
    // then replaced without a popup, so a different id is the only sign of it.
    defi().Questions[3]->musicUrl.clear();
    driver->until("countdownNumber");
    EXPECT_NE(defi().IdDefi, broken);
}

TEST_F(Match, ADeadServerAtTheEndSaysSoAndKeepsTheAnswers) {
    acceptChallenge();
    for (int i = 0; i < 4; ++i)
        answerQuestion(*driver);
    awaitQuestion(*driver);
    // Stopped while the last question is open, so the first four answers are given with the server
    // up and the fifth, which ends the turn, is not.
    server.stop();
    answerQuestion(*driver);
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    server.start();
    answerPopup();
    driver->until("gamePanel");
    driver->tap("gamePanel");
    awaitQuestion(*driver);
    // The four earlier answers are kept and the last question is asked again.
    EXPECT_EQ(defi().QuestionEnCours(), 4);
}

TEST_F(Match, AMilestoneInterruptsTheQuizAndPaysItsGold) {
    loginWithNotices();
    driver->tap("gamePanel");
    driver->until("GameLoading");
    // Set while the match is loading, so that the milestone is reached within the first three
    // answers.
    GameManager::playersManager->moi->Exp = 9;
    const int before = gold();
    for (int i = 0; i < 3; ++i)
        answerQuestion(*driver);
    driver->wait(4);
    EXPECT_TRUE(driver->showsText(translate("Milestone.Quarter.Title")));
    EXPECT_FALSE(musicPlays());
    inspect("quiz_milestone");

    playTurn(*driver);
    driver->tap("Next");
    driver->wait(5);
    // The milestone pays 10 and the won match 15, as in the other tests.
    EXPECT_EQ(gold(), before + 10 + 15);
    EXPECT_EQ(driver->text("goldAmountText").toInt(), gold());

    EXPECT_FALSE(checkForInterstitial(10));
    EXPECT_TRUE(checkForInterstitial(9));
    // The quiz has shown this one once and the line above was the second time, so a third is
    // refused. These calls count as showings, and their order matters.
    EXPECT_FALSE(checkForInterstitial(9)) << "each is shown twice at most";
    EXPECT_TRUE(checkForInterstitial(19));
}

TEST_F(Match, ARunOfSoloMatchesEndsInTheLobby) {
    loginAsGuest();
    // Two matches in a run, of which one costs nothing.
    Settings::Solo::maxMatches = 2;
    Settings::Solo::matchesOffered = 1;
    openPlaylists("ChooseSolo");
    driver->tap("SelectPlaylist");
    awaitQuestion(*driver);
    driver->wait(2);
    inspect("quiz_solo");
    playTurn(*driver, 2);
    // The price of the next match. The first was free, so after the second the 300 of a newcomer
    // are down to 285.
    EXPECT_EQ(driver->text("soloGoldText"), "15");
    inspect("results_solo");

    driver->tap("NextSoloSamePlaylist");
    playTurn(*driver);
    EXPECT_EQ(gold(), 285);
    // Both matches of the run are used, so no further one is offered, and leaving must switch the
    // solo mode off.
    EXPECT_FALSE(driver->shows("NextSoloSamePlaylist"));
    leaveResults(*driver);
    EXPECT_FALSE(MatchManager::instance()->soloMode);
}

TEST_F(Match, AnAdComesAfterTheFourthMatch) {
    loginAsGuest();
    openPlaylists("ChooseSolo");
    for (int played = 1; played <= 4; ++played) {
        driver->until("SelectPlaylist");
        driver->tap("SelectPlaylist");
        playTurn(*driver, 0);
        // The ad must be missing after the first three matches as well as present after the
        // fourth, so this is checked on every pass.
        ASSERT_EQ(driver->shows("adPage"), played == 4) << played;
        if (played == 4)
            driver->tap("closeAd");
        // Closing the ad must leave the results usable, on the fourth pass too.
        driver->tap("NextSoloOtherPlaylists");
    }
    driver->until("SelectPlaylist");
}

// The tap on the way on that follows the one that closes a notice is not lost to the notice as it slides away.
TEST_F(Match, OneTapLeavesTheResultsAfterANotice) {
    loginWithNotices();
    driver->tap("gamePanel");
    playTurn(*driver);
    InterstitialBehaviour::instance()->Open(std::make_shared<Interstitial>("Popcorn", "On the house"));
    driver->wait(2);
    driver->tap("Close");
    // A step and not a wait: the notice is still sliding away when the next tap comes.
    driver->step();
    driver->tap("Next");
    driver->wait(1);
    // Either outcome will do, since the test is about leaving the results and not about the score.
    EXPECT_TRUE(driver->scene() == "GameWin" || driver->scene() == "GameLose") << driver->scene().toStdString();
}

TEST_F(Match, AnInterruptedSoloMatchGoesOnWhereItWasLeftAndIsPaidOnce) {
    loginAsGuest();
    interruptSoloMatch();
    // Resumes the match at once, with no playlist to choose again.
    driver->tap("ChooseSolo");
    awaitQuestion(*driver);
    EXPECT_EQ(defi().QuestionEnCours(), 1);
    EXPECT_FALSE(driver->shows("leftPlayerName"));
    playTurn(*driver);
    // The time from before the interruption is there together with the four that followed it.
    EXPECT_EQ(driver->count("answerTime"), 5);
    // The same figure stands after a single match that was not interrupted, so the resumed one was
    // not charged again.
    EXPECT_EQ(driver->text("soloFreeText"), "20");
}

TEST_F(Match, ExcerptsThatCannotBeHadCancelTheSoloMatchThatNeedsThem) {
    loginAsGuest();
    // A missing file, then one that is no music.
    for (const char* contents : {"", "<html>"}) {
        // Streaming gets the first question played without the file. It is switched off before the
        // match resumes, so that the remaining excerpts have to be downloaded from the server.
        Settings::Audio::Streaming::provider = ProviderType::Deezer;
        interruptSoloMatch();
        Settings::Audio::Streaming::provider = ProviderType::None;
        server.overlay(Settings::RepertoireMusiques() + defi().Questions[4]->IdMusique + ".mp3", contents);
        driver->tap("ChooseSolo");
        EXPECT_EQ(popupMessage(), translate("ErrorLoadMusic"));
        answerPopup();
        driver->until("Lobby");
        driver->wait(1);
        // The cancelled match must not be kept for resuming. Otherwise the next pass would take it
        // up again instead of starting a new one.
        EXPECT_FALSE(MatchManager::instance()->ghostPredefi);
    }
}

TEST_F(Match, UnreadableAnswersLeaveThePlaylistsAndTheResultsUsable) {
    useRelay();
    loginAsGuest();
    tapAndWait("CreateMatch");
    // Without the flag the playlists in memory would do, and there would be no request to spoil.
    PlaylistManager::instance()->reload = true;
    garbleNext("69");
    driver->tap("ChooseSolo");
    answerPopup();
    // Spoils the first attempt to open a match. The second tap on the same playlist must then
    // work, and only that match may be charged.
    garbleNext("8");
    driver->tap("SelectPlaylist");
    answerPopup();
    driver->tap("SelectPlaylist");
    playTurn(*driver);
    EXPECT_EQ(driver->text("soloFreeText"), "20") << "two taps, but one match";

    // Each button is tapped once with its answer spoilt. The lines after the loop tap both again
    // and expect the sheet and the next match.
    for (const auto& [subRequest, button] : {std::pair{"13", "mainButton"}, {"8", "NextSoloSamePlaylist"}}) {
        garbleNext(subRequest);
        driver->tap(button);
        answerPopup();
    }
    tapAndWait("mainButton");
    tapAndWait("Close");
    driver->tap("NextSoloSamePlaylist");
    driver->until("GameLoading");
}

TEST_F(Match, UnreadableAnswersLeaveAWayOutOfTheQuizAndOfItsCountdown) {
    useRelay();
    // Expects the error, answers it and leaves by the back button, so the next part can start from
    // the lobby. The lambda must return nothing, because a fatal assertion inside it returns
    // without a value.
    const auto leaveAfterTheError = [this] {
        EXPECT_EQ(popupMessage(), translate("DefaultError"));
        answerPopup();
        driver->until("back", 3);
        tapAndWait("back");
        ASSERT_EQ(driver->scene(), "Lobby");
        driver->wait(1);
    };
    // Points the question that is due at a file that does not exist. It goes by the current index,
    // so it fits a match taken up again as well as a new one.
    const auto loseNextExcerpt = [this] {
        driver->until("GameLoading");
        defi().getQuestion(defi().QuestionEnCours())->musicUrl = server.url() + "/musiques/mp3_80/missing.mp3";
    };

    acceptChallenge();
    // Set before the five answers, because the request that it spoils goes out when the turn ends.
    garbleNext("11");
    for (int i = 0; i < 5; ++i)
        answerQuestion(*driver);
    leaveAfterTheError();

    // The report of a missing excerpt.
    driver->tap("gamePanel");
    // Set before the excerpt is lost, since the game reports that by itself and leaves no tap to
    // wait for.
    garbleNext("16");
    loseNextExcerpt();
    leaveAfterTheError();

    // The match that replaces it.
    driver->tap("gamePanel");
    loseNextExcerpt();
    // Can be set this late because the request for another match goes out only when the popup's
    // second button is tapped.
    garbleNext("8");
    answerPopup("secondButton");
    leaveAfterTheError();
}

// A bar that has not started is not drawn at all, in the second quiz of a run as in the first.
TEST_F(Match, EveryQuizStartsWithEmptyTimers) {
    // The gold of a running bar, which the theme calls goldDeep.
    const QColor barGold("#C9891B");
    // Adds up the differences of the three channels, to allow for blended edges: 10, 20 and 10
    // make 40 and still match, while three times 20 make 60 and do not.
    const auto near = [](const QColor& one, const QColor& other) {
        return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
                   std::abs(one.blue() - other.blue()) <
               48;
    };
    // The pixels of that gold in the cell as drawn.
    const auto goldIn = [&](int cell) {
        const QImage shot = Stage::window()->grabWindow();
        QQuickItem* item = driver->item("timerText", cell)->parentItem();
        // Takes the cell's place in the scene, widened to whole pixels and cut to the picture, so
        // no pixel is read outside it. The scene's units are taken for pixels of the picture. Both
        // ends are included in the loops, as QRect counts them.
        const QRect area = item->mapRectToScene(QRectF({}, item->size())).toAlignedRect() & shot.rect();
        int gold = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                gold += near(shot.pixelColor(x, y), barGold);
        return gold;
    };
    loginAsGuest();
    openPlaylists("ChooseSolo");
    driver->tap("SelectPlaylist");
    for (int quiz = 1; quiz <= 2; ++quiz) {
        awaitQuestion(*driver);
        driver->wait(0.1);
        // Draws a frame first, so that the picture shows the question that has just started.
        driver->render();
        ASSERT_EQ(driver->count("timerText"), 5);
        // Cell 0 is left out because its bar is already running. The other four must not hold a
        // single pixel of the gold.
        for (int cell = 1; cell < 5; ++cell)
            EXPECT_EQ(goldIn(cell), 0) << "quiz " << quiz << ", cell " << cell + 1;
        // The second quiz is opened from the results of the first, where bars left over from it
        // would show.
        if (quiz == 1) {
            playTurn(*driver);
            driver->tap("NextSoloSamePlaylist");
        }
    }
}
