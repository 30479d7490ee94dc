/*
 * Plays one long session from sign-up to the choice of friends, once for each pairing of screen
 * size and language listed at the end. The steps share one running game and one account, and each
 * starts on the scene where the one before it stopped, so their order matters. Arrivals are noted
 * in visited and sensitive texts in secrets; the test finally compares the first with the scene
 * names and searches the log for the second.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/util/utils.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "platform/scene/scene_manager.h"
#include "support/match_steps.h"

namespace {

// These texts are searched for in the whole log at the end, so each must be one that the log has
// no other reason to contain.
const QString Password = "open-sesame";
const QString Email = "ada@example.org";
const QString TranslationKey = "key-of-the-translator";

struct Phone {
    QSize size;
    bool french;
};

// Reaches every scene by taps alone, and looks at each one and at its tutorial.
class Tour : public JourneyTest, public testing::WithParamInterface<Phone> {
protected:
    Tour() {
        options.size = GetParam().size;
        options.editorial = true;
        options.debug = true;
        showsTutorials = true;
        if (GetParam().french)
            speakFrench();
        // With a limit of 1, the two matches left by leaveChallengesWaiting are one too many for
        // the lobby, which then offers seeMore.
        server.changeSettings({{"maxWaitingMatches", 1},
                               {"resultsAutoOpen", false},
                               {"Messagerie", {{"googleTranslateKey", TranslationKey}}}});
        // Tokens change during the session, at a new login for instance. Collecting each one as it
        // is announced lets the final search cover the old ones too.
        PlayersManager::OnTokenChanged.add(lifetime, [this](const QString& token) { secrets << token; });
    }

    void dismissTutorial() {
        if (!driver->shows("tutorial"))
            return;
        driver->wait(0.6);
        inspect("tour_" + driver->scene() + "_tutorial");
        tapAndWait("tutorial");
    }

    // Waits for the scene, then clears what may lie over it, the advertisement before the
    // tutorial, so that the inspection sees the scene itself. A scene with long animations needs a
    // larger settling time.
    void arriveAt(const QString& scene, double settling = 1.5) {
        driver->until(scene);
        driver->wait(settling);
        if (driver->shows("adPage"))
            tapAndWait("closeAd");
        dismissTutorial();
        // A scene not met before enters the map as false, and exchange returns that old value
        // while storing true: only the first arrival is inspected.
        if (!std::exchange(visited[scene], true))
            inspect("tour_" + scene);
    }

    void go(const QString& button, const QString& scene, int index = 0) {
        driver->tap(button, index);
        arriveAt(scene);
    }

    // The starting scene is read before the tap, since the return must wait for that same scene.
    void visit(const QString& button, const QString& scene, int index = 0) {
        const QString from = driver->scene();
        go(button, scene, index);
        go("back", from);
    }

    void restartServer(const QStringList& arguments) {
        server.stop();
        server.start(arguments);
    }

    // Answers the first rightAnswers of the five questions correctly and the others wrongly:
    // play(2) gets questions 0 and 1 right and 2 to 4 wrong. It waits for GameLoading itself, so
    // callers start it with a bare tap, not with go.
    void play(int rightAnswers) {
        arriveAt("GameLoading");
        arriveAt("GameQuiz");
        for (int question = 0; question < 5; ++question)
            answerQuestion(*driver, question < rightAnswers);
        arriveAt("GameQuizResults", 9);
    }

    void signUp() {
        start();
        arriveAt("LoadingLogin", 3);
        tapAndWait("AccountLogin");
        tapAndWait("AccountRegistration");
        driver->type("registrationEmail", Email);
        driver->type("registrationPassword", Password);
        inspect("tour_registration");
        driver->tap("ValidateRegistration");
        answerPopup();
        arriveAt("Lobby");
    }

    void chat() {
        go("messengerButton", "MessengerChat");
        driver->type("inputField", "Hello");
        tapAndWait("SendMessageAction");
        driver->wait(11);
        tapAndWait("translationButton");
        if (driver->shows("popup"))
            answerPopup();
        inspect("tour_chat_bubbles");
        go("lobbyButton", "Lobby");
        visit("inboxButton", "MessengerInbox");
    }

    // Answering everything right leads to GameWin. Answering everything wrong leaves a match that
    // the house then wins, and its GameLose appears on the next tap of gamePanel.
    void winThenLose() {
        driver->tap("gamePanel");
        play(5);
        driver->tap("Next");
        arriveAt("GameWin", 5);
        driver->tap("Next");
        arriveAt("GameWeekResults", 4);
        go("Next", "GameChoice");
        driver->tap("SelectPlaylist");
        play(0);
        go("Next", "Lobby");

        // The house has played its turn and challenged again; the match before is shown first.
        driver->tap("gamePanel");
        arriveAt("GameQuizResults", 9);
        driver->tap("Next");
        arriveAt("GameLose", 5);
        go("Next", "GameWeekResults");
        driver->tap("Next");
        play(5);
        go("Next", "GameWin");
        go("Next", "GameWeekResults");
        go("Next", "GameChoice");
        driver->tap("SelectPlaylist");
        play(0);
        go("Next", "Lobby");
    }

    void browse() {
        visit("rankingButton", "GeneralRanking");
        go("GoToMusic", "Music");
        tapAndWait("GoToLastTracksTab");
        tapAndWait("mainButton");
        inspect("tour_track_panel");
        tapAndWait("link");
        go("OpenDeezerAuth", "MusicPartner");
        go("back", "Music");
        if (driver->shows("Close"))
            tapAndWait("Close");
        go("back", "Lobby");

        go("editoButton", "EditoSummary");
        // Several buttons of the summary share this name; the index picks one, 0 for the events
        // and 2 for the soundtracks.
        visit("readButton", "EditoEvents", 0);
        visit("readButton", "EditoOST", 2);
        visit("seeAllTopLike", "EditoTopLike");
        go("back", "Lobby");
    }

    void leaveChallengesWaiting() {
        // The long delay keeps the house from answering, so both matches are still waiting when
        // seeMore is tapped.
        restartServer({"--house-delay", "3600"});
        for (int opponent = 0; opponent < 2; ++opponent) {
            go("CreateMatch", "GameOpponent");
            go("ChooseAffinity", "AffinityChoice");
            visit("avatarDetail", "AffinityPlayers");
            go("back", "GameOpponent");
            go("ChooseRandom", "GameChoice");
            driver->tap("SelectPlaylist");
            play(2);
            go("Next", "Lobby");
        }
        visit("seeMore", "LobbyWaitingMatches");
    }

    void openSettings() {
        go("settingsButton", "Settings");
        for (const QString scene : {"SettingsLanguage", "GameRules", "Notifications", "Terms", "Privacy", "About"})
            visit("open" + scene, scene);
        // Opened with go, not visit: the session stays on SettingsProfile, where the next step
        // finds Logout.
        go("openSettingsProfile", "SettingsProfile");
        visit("editProfileButton", "EditProfile");
    }

    void comeBackInANewPeriod() {
        go("Logout", "LoadingLogin");
        // The period becomes 30 days (2592000 seconds) while the player is logged out, so the next
        // login leads to the tournament results before the lobby.
        restartServer({"--period-seconds", "2592000"});
        tapAndWait("AccountLogin");
        driver->type("loginPassword", Password);
        go("ValidateLogin", "GameTournamentResults");
        go("Next", "Lobby");
    }

    void meetFriends() {
        go("CreateMatch", "GameOpponent");
        driver->tap("ChooseFriends");
        driver->until("facebookConfirm");
        driver->tap("facebookConfirm");
        driver->wait(4);
        // After the confirmation the game may be back in the lobby with a popup or still at the
        // choice of opponent; both ways join at ChooseFriends.
        if (driver->scene() == "Lobby") {
            answerPopup();
            go("CreateMatch", "GameOpponent");
        }
        go("ChooseFriends", "FriendChoice");
    }

    Lifetime lifetime;
    // Boot is entered by hand because no step calls arriveAt for it, yet the final comparison
    // includes it.
    QMap<QString, bool> visited{{"Boot", true}};
    QStringList secrets{Email, Password, Utils::EncodeSHA1(Password), TranslationKey, "standin-"};
};

} // namespace

TEST_P(Tour, ReachesEverySceneAndLogsNoSecret) {
    signUp();
    chat();
    winThenLose();
    browse();
    leaveChallengesWaiting();
    openSettings();
    comeBackInANewPeriod();
    meetFriends();
    // QMap gives its keys in sorted order, so names() must be sorted too. Joined into one string,
    // a missing scene shows in the failure message.
    EXPECT_EQ(visited.keys().join(' '), SceneManager::names().join(' '));

    // The stand-ins' access token and registration id both begin with "standin-".
    secrets << GameManager::playersManager->moi->fbTokenForBusiness;
    secrets.removeAll("");
    // Proves that the log did record server answers, the settings with the key and a translation
    // request; otherwise the search below could pass on a log that holds nothing.
    ASSERT_TRUE(logged("[Server <-]") && logged("googleTranslateKey") && logged("/translate"));
    for (const QString& secret : std::as_const(secrets))
        EXPECT_EQ(log.filter(secret).value(0).left(300), "") << secret.toStdString();
}

INSTANTIATE_TEST_SUITE_P(On, Tour,
                         testing::Values(Phone{{360, 640}, false}, Phone{{360, 640}, true}, Phone{{412, 915}, false},
                                         Phone{{412, 915}, true}, Phone{{768, 1024}, false}, Phone{{768, 1024}, true},
                                         Phone{{1280, 800}, false}, Phone{{640, 360}, true}),
                         [](const auto& test) {
                             // Test names must be unique within the suite, so two phones with the
                             // same width and language would clash.
                             return std::to_string(test.param.size.width()) + (test.param.french ? "_fr" : "_en");
                         });
