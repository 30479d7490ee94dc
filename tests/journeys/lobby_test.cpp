/*
 * Plays the game's lobby from end to end against a local server and checks what the player then
 * sees. The tests log in, change the state by taps, by the server's settings or by calls on the
 * game's own managers, and read the scene's items back by name. Changes made behind the screen
 * reach it only when it is told: reopen asks the server for the lists again, while dispatching the
 * lobby event redraws from the lists in memory. The helpers that send requests wait for the
 * matching answer before the next step, because the model is filled by that answer.
 */
#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "platform/scene/stage.h"
#include "platform/time/clock.h"
#include "support/journey_test.h"
#include "support/match_steps.h"

namespace {

// The reference is to the game's live manager, so a change made through it is seen by the next
// redraw. The pointer is followed unchecked, so call this once the game is running.
PlayersManager& players() {
    return *GameManager::playersManager;
}

class Lobby : public JourneyTest {
protected:
    // The house never takes its turn, so my challenges stay where they are.
    void startSlowServer() { server.start({"--house-delay", "3600"}); }

    // Waits for one answer and requires code 0. It subscribes after the request was made, so it
    // counts on the answer being delivered while until runs the game, and not inside the call that
    // sent the request.
    void await(Event<int>& answer) {
        std::optional<int> code;
        // The handler writes to a local by reference and must not outlive this call. The lifetime
        // is declared after that local, so it is destroyed first.
        const Lifetime waiting;
        answer.once(waiting, [&](int received) { code = received; });
        driver->until([&] { return code.has_value(); });
        // An assertion of this kind leaves only the function it stands in: on another code the
        // test is marked as failed, but the caller's next steps still run.
        ASSERT_EQ(code, 0);
    }

    // Past the first screen's tutorial, as a guest, up to the lobby's.
    void openTutorialAsGuest() {
        showsTutorials = true;
        start();
        driver->until("tutorial");
        driver->wait(0.6);
        driver->tap("tutorial");
        driver->step();
        driver->tap("GuestLogin");
        driver->until("Lobby");
        // The panel has the same name on both screens, so the scene is awaited first and its own
        // panel after it.
        driver->until("tutorial");
        driver->wait(1);
    }

    // These two play behind the screen's back.
    void sendMyTurn() {
        // Needs a current match, which the answer to a new or an accepted challenge provides.
        // Callers therefore await that answer first.
        const Defi& defi = *players().DefiEnCours;
        // Gives one entry per question, so the three lists have the length of the match: with five
        // questions each(3000) is 3000 five times. The parentheses matter, since braces would make
        // a list of two values, the size and the number.
        const auto each = [&](int value) { return QList<int>(defi.Questions.size(), value); };
        GameManager::cnx->CnxEnvoiReponses(defi.Lautre()->Code, each(0), each(3000), each(0));
        await(GameManager::cnx->OnCnxEnvoiReponses);
    }

    // Sends the challenges one after the other, each with its turn played, and shows them with a
    // single reopen at the end. The playlist is borrowed from the first challenge that waits for
    // the player, so DefisAJouer must not be empty.
    void challengeTheHouse(int times) {
        for (int i = 0; i < times; ++i) {
            players().NouveauDefi(players().DefisAJouer.at(0)->LaPlaylist->code, nullptr, false);
            await(GameManager::cnx->OnCnxNouveauDefi);
            sendMyTurn();
        }
        reopen();
    }

    // Rebuilds the screen from what the server holds and returns once the lobby's answer has come.
    // An error code fails the test here, so a test that expects one calls Scenes::Reload itself.
    void reopen() {
        Scenes::Reload();
        await(GameManager::cnx->OnCnxLobby);
        driver->wait(1);
    }

    // The index counts the close buttons on the screen from 0, and the remaining rows are counted
    // anew after a cancellation. Waiting for the lobby's answer makes the next index refer to the
    // new list.
    void cancelRow(int index) {
        driver->tap("closeButton", index);
        answerPopup();
        await(GameManager::cnx->OnCnxLobby);
    }
};

TEST_F(Lobby, GreetsANewcomerAndExplainsItself) {
    openTutorialAsGuest();
    inspect("lobby_tutorial");
    // The plural wording goes with a limit of 10; a limit of one has its own sentence, which
    // another test covers.
    EXPECT_TRUE(driver->showsText(translate("Tuto.Lobby.Waiting.Pluriel").replace("{maxDefis}", "10")));
    EXPECT_FALSE(driver->shows("tutoEditoButton"));
    driver->tap("tutorial");
    driver->step();

    inspect("lobby");
    EXPECT_EQ(driver->text("gold"), "300");
    EXPECT_EQ(driver->text("opponentName"), "USHER (HOUSE)");
    EXPECT_EQ(driver->text("playerScore"), "0");
    EXPECT_EQ(driver->text("myMatchesNumberText"), "1 match");
    EXPECT_FALSE(driver->shows("waitingMatchesPanel"));
    EXPECT_FALSE(driver->shows("messengerButton"));
}

// The strips above the scene are dimmed with it, and a tap there closes it as well.
TEST_F(Lobby, AHelpPanelClosesOnATapOverTheStrips) {
    openTutorialAsGuest();
    const QRectF canvas = Stage::canvas()->boundingRect();
    // Both points lie ten units inside the canvas: on one that runs from 0 to 1000 they are y = 10
    // and y = 990, in the middle of the width.
    for (const double y : {canvas.top() + 10, canvas.bottom() - 10}) {
        // The first pass finds the panel open already. Its tap closes it, so the second pass has
        // to open it again by its button.
        if (!driver->shows("tutorial")) {
            driver->tap("startButton");
            driver->wait(1);
        }
        ASSERT_TRUE(driver->shows("tutorial"));
        driver->tapAt({canvas.center().x(), y});
        driver->step();
        EXPECT_FALSE(driver->shows("tutorial")) << "a tap at y = " << y;
    }
}

// The count on the way back to the lobby is of the challenges that wait for me: a rematch waits for nobody.
TEST_F(Lobby, TheWayBackCountsOnlyTheChallengesThatWait) {
    // A house player that answers quickly could challenge again, and the badge would then count
    // that challenge too.
    startSlowServer();
    registerAccount();
    // Goes through a door of the lobby, reads the badge on the screen behind it and comes back, so
    // that the next call can start from the lobby again. A badge that is not shown gives a null
    // string, which Qt holds equal to the empty text expected below.
    const auto badgeOn = [&](const QString& door) {
        tapAndWait(door);
        const QString count =
            driver->shows("matchBadge")
                ? driver->item("matchBadge")->property("label").value<QObject*>()->property("text").toString()
                : QString();
        inspect("badge_" + driver->scene());
        tapAndWait("back");
        driver->until("Lobby");
        return count;
    };
    // The one challenge that a newcomer finds is what is counted here.
    EXPECT_EQ(badgeOn("rankingButton"), "1");
    driver->tap("gamePanel");
    playTurn(*driver);
    leaveResults(*driver);
    // The list still has its row, now a rematch. This is what makes the empty badges below mean
    // that the row is not counted, and not that the list is empty.
    ASSERT_EQ(driver->text("gameText"), translate("Row.Rematch").toUpper());
    EXPECT_EQ(badgeOn("rankingButton"), "");
    EXPECT_EQ(badgeOn("inboxButton"), "");
}

// My challenge to a player who has not played yet shows my score and says that his is still to come.
TEST_F(Lobby, AScoreNotYetPlayedIsWaiting) {
    startSlowServer();
    speakFrench();
    loginAsGuest();
    challengeTheHouse(1);
    ASSERT_TRUE(driver->shows("waitingMatchesPanel"));
    // The waiting challenges come after those to be played. With the newcomer's one and the one
    // just sent there are two rows, and the new one is at index 1.
    const int row = driver->count("matchRow") - 1;
    EXPECT_EQ(driver->text("opponentScore", row), translate("Waiting"));
    EXPECT_EQ(driver->text("playerScore", row), QString::number(players().DefisEnAttente.at(0)->ScoreMoi));
    inspect("lobby_waiting_score");
}

TEST_F(Lobby, ExplainsExperienceAndShowsTheRules) {
    speakFrench();
    loginAsGuest();
    // The value has to be in place before the popup opens, because its text quotes the number.
    Settings::Star::pieces = 25;
    driver->tap("OpenXPPopup");
    driver->wait(0.3);
    inspect("experience_legend");
    EXPECT_TRUE(driver->text("pieces").contains("25 points"));
    EXPECT_EQ(driver->count("Symbol 6"), 3);
    driver->tap("Close");
    driver->wait(0.3);
    EXPECT_FALSE(driver->shows("experienceLegend"));

    Scenes::Load("GameRules");
    driver->until([&] { return driver->showsText("Une partie"); });
    inspect("rules");
    EXPECT_TRUE(driver->showsText("Les points"));
}

TEST_F(Lobby, CapsItsRowsCountsUnreadMessagesAndFollowsTheModuleSwitches) {
    registerAccount();
    // The switches are set after the login and before the scene is built again, which is when they
    // show their effect.
    Settings::Classement::enableModule = false;
    Settings::Edito::enableModule = true;
    Settings::setEnableHumlark(true);
    reopen();
    EXPECT_FALSE(driver->shows("rankingButton"));
    EXPECT_FALSE(driver->shows("unreadMessagesBadge"));

    // Adds 34 entries, with the codes 1 to 34, to the one that a new account has. That makes 35
    // challenges, five more than the rows allowed below. The tags in the name put markup
    // characters into the rows.
    for (int code = 1; code < 35; ++code) {
        const auto entry = players().DefisAJouer.emplace_back(std::make_shared<PreDefi>("", false));
        entry->setCode_adv(QString::number(code));
        entry->Adversaire->setPseudo("Wolfgang <b>Amadeus</b>");
    }
    players().moi->NbMess = 12;
    // Redraws from the lists as they stand. Reopening would ask the server, which knows nothing of
    // the entries added here.
    GameManager::cnx->DispatchEventLobby();
    EXPECT_EQ(driver->count("matchRow"), 30);
    EXPECT_EQ(driver->text("myMatchesNumberText"), "30 matches");
    EXPECT_EQ(driver->text("unreadMessagesNumber"), "12");
    inspect("lobby_full");

    driver->tap("humlarkButton");
    // value(0) gives an empty string when no page was opened, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(driver->opened().value(0).endsWith("/hlk_redirect.html"));
}

TEST_F(Lobby, InvitesAGuestToSignUpForTheInbox) {
    loginAsGuest();
    driver->tap("inboxButton");
    EXPECT_EQ(popupMessage(), translate("PopupChatInviteError"));
    // The refusal is tried first because accepting leaves the lobby.
    answerPopup("secondButton");
    EXPECT_EQ(driver->scene(), "Lobby");
    driver->tap("inboxButton");
    answerPopup();
    driver->until("ValidateRegistration");
}

TEST_F(Lobby, CallsAnOpponentAgainAndCancelsChallenges) {
    speakFrench();
    startSlowServer();
    registerAccount();
    challengeTheHouse(2);
    EXPECT_EQ(driver->text("waitingMatchesNumberText"), "2 parties");
    // Index 0 is the challenge to be played; the two that were sent follow at 1 and 2.
    EXPECT_EQ(driver->text("gameText", 1), "EN ATTENTE");

    // What the server says after an hour of waiting.
    players().DefisEnAttente.first()->Etat = 1;
    GameManager::cnx->DispatchEventLobby();
    inspect("lobby_busy");
    driver->tap("gamePanel", 1);
    EXPECT_EQ(popupMessage(), translate("PopupRelanceTexte"));
    answerPopup();
    // The state set by hand above is replaced by the server's own here, so the new wording shows
    // that the reminder reached it.
    reopen();
    EXPECT_EQ(driver->text("gameText", 1), "RELANCÉ");

    // Refusing the popup must leave the three rows as they are: one to be played and two waiting.
    driver->tap("closeButton", 0);
    answerPopup("secondButton");
    driver->wait(2);
    EXPECT_EQ(driver->count("matchRow"), 3);
    // Cancels from the last row to the first, so the indices still to come do not move. One
    // waiting challenge is left after this call, which is why the label turns to the singular.
    cancelRow(2);
    EXPECT_EQ(driver->text("opponentsLabel"), translate("Lobby.OpponentTurn.Singulier"));
    cancelRow(1);
    cancelRow(0);
    // Asks the server once more, so that the empty list is its own and not just what the screen
    // has removed.
    reopen();
    EXPECT_EQ(driver->count("matchRow"), 0);
    EXPECT_TRUE(driver->shows("noMatch"));
    inspect("lobby_empty");
}

// A limit of one is worded for one, not written into the plural.
TEST_F(Lobby, TheTutorialWordsALimitOfOneChallengeForOne) {
    server.changeSettings({{"maxWaitingMatches", 1}});
    speakFrench();
    openTutorialAsGuest();
    inspect("lobby_tutorial_one");
    // The sentence is written out instead of being looked up by its key, so a wrong choice of key
    // cannot pass. The space before the exclamation mark is a no-break one.
    EXPECT_TRUE(driver->showsText("Un défi à la fois attend ici tes adversaires. Relance les plus lents\u00a0!"));
}

TEST_F(Lobby, PagesThroughTheWaitingChallengesThatItCannotHold) {
    startSlowServer();
    server.changeSettings({{"maxWaitingMatches", 2}, {"maxWaitingMatchesPerPage", 2}});
    loginAsGuest();
    challengeTheHouse(2);
    // Two challenges fit the limit of two, so there is nothing more to see.
    EXPECT_FALSE(driver->shows("seeMore"));
    challengeTheHouse(3);
    // Five now wait, but the lobby shows two of them below the one to be played. The number beside
    // the list still counts all five.
    EXPECT_EQ(driver->count("matchRow"), 1 + 2);
    EXPECT_EQ(driver->text("waitingMatchesNumberText"), "5 matches");

    driver->tap("seeMore");
    driver->until("pageNumber");
    driver->tap("nextPanel");
    inspect("waiting_matches");
    // With two to a page the five fill pages of 2, 2 and 1, so the second tap reaches the last
    // page and its single row.
    driver->tap("nextPanel");
    EXPECT_EQ(driver->count("matchRow"), 1);
    EXPECT_EQ(driver->text("opponentName"), players().DefisEnAttente.last()->Adversaire->DisplayName().toUpper());
    cancelRow(0);
    // Four challenges are left, which make two pages. The page that was open no longer exists, so
    // the view falls back to the last one that does, with both its rows.
    EXPECT_EQ(driver->text("pageNumber"), "2/2");
    EXPECT_EQ(driver->count("matchRow"), 2);
}

TEST_F(Lobby, StaysUsableWhenARequestFails) {
    loginAsGuest();
    // The challenge is withdrawn without the screen hearing of it.
    const PreDefiPtr entry = players().DefisAJouer.first();
    cancelRow(0);
    players().DefisAJouer.append(entry);
    GameManager::cnx->DispatchEventLobby();
    driver->tap("gamePanel");
    EXPECT_EQ(popupMessage(), translate("CancelledMatchError"));
    answerPopup();
    driver->until("noMatch");

    server.stop();
    // Not reopen, which requires the code 0 that a stopped server cannot give.
    Scenes::Reload();
    EXPECT_EQ(popupMessage(), translate("NetworkError"));
    EXPECT_TRUE(driver->shows("CreateMatch"));
    server.start();
    answerPopup();
    driver->until("CreateMatch");
    driver->tap("CreateMatch");
    driver->until("GameOpponent");
}

TEST_F(Lobby, SumsUpThePeriodThatEndsWhileItIsShown) {
    loginAsGuest();
    players().DefisAJouer.first()->Jouer();
    // Taking up the challenge is a request as well; sendMyTurn needs the match that comes with its
    // answer.
    await(GameManager::cnx->OnCnxRepondreDefi);
    sendMyTurn();

    // The extra thirty seconds leave room for the reload: the minutes still read 4 when the screen
    // is checked, and the five seconds counted down below do not cross a full minute.
    players().DateFinPeriode = Clock::utcNow().addDays(2).addSecs(3 * 3600 + 4 * 60 + 30);
    reopen();
    EXPECT_EQ(QStringList({driver->text("days"), driver->text("hours"), driver->text("minutes")}),
              QStringList({"2", "3", "4"}));
    const int seconds = driver->text("seconds").toInt();
    driver->wait(5);
    EXPECT_NEAR(driver->text("seconds").toInt(), seconds - 5, 1);

    // A period of thirty days begins now, so the match belongs to the one before.
    server.stop();
    server.start({"--period-seconds", "2592000"});
    // Three days are more than the two days and three hours left, so the countdown runs past its
    // end.
    Clock::skip(3 * 86400);
    driver->wait(2);
    // Joins the two texts, so "00" means that both the days and the seconds read "0".
    EXPECT_EQ(driver->text("days") + driver->text("seconds"), "00");
    driver->until("GameTournamentResults");
    driver->wait(2);
    inspect("period_summary");
    EXPECT_EQ(driver->text("total"), "1");
    EXPECT_EQ(driver->text("opponentName"), "Usher (house)");
    EXPECT_FALSE(players().InfosPeriodePrecedente) << "the next login must not show it again";
    driver->tap("Next");
    driver->until("Lobby");
    // Leaves time for a summary that came up a second time to take the screen.
    driver->wait(5);
    EXPECT_EQ(driver->scene(), "Lobby");
    // Three of the thirty days have been skipped. What is left is 27 days less the seconds since
    // the start, so 26 whole days.
    EXPECT_EQ(driver->text("days"), "26");
}

// Once the duel is over its opponent stays in my list, as a row that starts the next match against him.
TEST_F(Lobby, OffersARematchOnceADuelIsOver) {
    // Keeps the house from challenging again at once, which could put a row to be played where the
    // rematch is expected.
    startSlowServer();
    speakFrench();
    loginAsGuest();
    const QString opponent = driver->text("opponentName");
    ASSERT_EQ(driver->text("gameText"), translate("Play").toUpper());
    driver->tap("gamePanel");
    playTurn(*driver);
    leaveResults(*driver);
    // The finished duel turns into the rematch row and does not add one to the list.
    ASSERT_EQ(driver->count("matchRow"), 1);
    EXPECT_EQ(driver->text("opponentName"), opponent);
    EXPECT_EQ(driver->text("gameText"), translate("Row.Rematch").toUpper());
    EXPECT_EQ(driver->text("myMatchesNumberText"), translate("Lobby.NbDefi.Singulier").replace("{n}", "1"));
    inspect("lobby_rematch");
    driver->tap("gamePanel");
    driver->until("GameChoice");
}

TEST_F(Lobby, EveryListTagsHousePlayersInTheCurrentLanguage) {
    // The friends' list that is read below needs a Facebook login.
    loginWithFacebook();
    driver->tap("gamePanel");
    playTurn(*driver);
    leaveResults(*driver);
    // Tells which tags are on the screen, not how often: three rows with (HOUSE) give one entry,
    // and a mixture of languages gives two, which fails the comparison. The text is raised to
    // capitals first, so "Usher (house)" is found too.
    const auto tags = [this] {
        QStringList seen;
        for (const SeenItem& item : driver->see())
            for (const char* tag : {"(HOUSE)", "(MAISON)"})
                if (item.text.toUpper().contains(tag))
                    seen << tag;
        seen.removeDuplicates();
        return seen;
    };
    // The friends' names come from Facebook, not from the game's server.
    const auto friendTags = [&] {
        driver->tap("CreateMatch");
        driver->until("ChooseFriends");
        driver->tap("ChooseFriends");
        driver->until("opponentRow");
        driver->wait(0.5);
        const QStringList seen = tags();
        for (const char* button : {"back", "back"}) {
            driver->tap(button);
            driver->wait(1);
        }
        driver->until("Lobby");
        driver->wait(1);
        return seen;
    };
    ASSERT_EQ(tags(), QStringList({"(HOUSE)"}));
    ASSERT_EQ(friendTags(), QStringList({"(HOUSE)"}));

    for (const char* button : {"settingsButton", "openSettingsLanguage"}) {
        driver->tap(button);
        driver->wait(1);
    }
    driver->tap("SetCountryTab", 1);
    driver->tap("flagFR");
    driver->wait(1);
    for (const char* button : {"back", "back"}) {
        driver->tap(button);
        driver->wait(1);
    }
    driver->until("Lobby");
    driver->wait(1);
    // This lobby was first filled in English, so names that are already known must take the new
    // tag too.
    EXPECT_EQ(tags(), QStringList({"(MAISON)"}));
    EXPECT_EQ(friendTags(), QStringList({"(MAISON)"})) << "among the friends";
    driver->tap("rankingButton");
    driver->wait(2);
    EXPECT_EQ(tags(), QStringList({"(MAISON)"})) << "in the rankings";
    driver->tap("back");
    driver->until("Lobby");
    driver->wait(1);
    EXPECT_EQ(tags(), QStringList({"(MAISON)"}));
}

} // namespace

// The game sends a post again when its answer has not come in time. Should the server have lost that answer meanwhile,
// as when it stops before keeping it, the post is not applied a second time: the game shows the server's error and
// loads its lobby afresh, with the gold as the server has it.
TEST_F(Lobby, APostWhoseAnswerTheServerLostIsAppliedOnceAndTheLobbyLoadsAgain) {
    useRelay();
    loginAsGuest();
    const int before = players().moi->Golds();
    // The relay's handler sets the flag while the test's own loop reads it, hence the atomic.
    std::atomic<bool> applied = false;
    relay->setHandler([&](Relay::Exchange& exchange) {
        // Forwarding first lets the server apply the debit; holding the answer for an hour then
        // hides it from the game. Posts sent again have a repeat above 0 and pass untouched.
        exchange.forward();
        if (exchange.isPost && exchange.batch.contains("1") && exchange.batch["1"].contains("debit") &&
            exchange.repeat == 0) {
            applied = true;
            exchange.delay = std::chrono::hours(1);
        }
    });
    players().achat5050();
    driver->until([&] { return applied.load(); });
    server.stop();
    // The server must be down while its kept answers are removed. The two side files of SQLite go
    // too, since the write-ahead log can hold rows that the main file has not yet taken in.
    for (const char* file : {"replies.sqlite", "replies.sqlite-wal", "replies.sqlite-shm"})
        QFile::remove(folder.filePath("server/data/") + file);
    server.start();

    EXPECT_EQ(popupMessage(), translate("ServerError"));
    std::optional<int> reloaded;
    const Lifetime waiting;
    // Subscribed before the popup is answered, because that answer sets off the reload.
    GameManager::cnx->OnCnxLobby.once(waiting, [&](int code) { reloaded = code; });
    answerPopup();
    driver->until([&] { return reloaded.has_value(); });
    EXPECT_EQ(reloaded, 0);
    EXPECT_EQ(Scenes::activeSceneName(), "Lobby");
    // The price is taken once. Had the second post been applied as well, twice the price would be
    // missing.
    EXPECT_EQ(players().moi->Golds(), before - Settings::Tarifs::prix5050);
}
