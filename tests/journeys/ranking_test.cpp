/*
 * Opens the ranking as a newcomer, as a ranked player and with failing answers, and checks which
 * rows, tabs and messages remain. The rows on screen are a window on a longer list, so the fixture
 * looks them up by player name and can fill the kept list with 120 players without the server.
 * Tapping another player's row leads to a challenge, after which the ranking must come back in the
 * view that was left. The last tests deal with texts: the condition for being ranked, the date
 * line and the interval between two computations.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "core/l10n/translate.h"
#include "model/match/match_manager.h"
#include "net/connexions.h"
#include "platform/scene/objects.h"
#include "platform/time/clock.h"
#include "screens/social/ranking/classement_general.h"
#include "screens/social/ranking/classement_panel_system.h"
#include "screens/social/ranking/ranking_rules.h"
#include "support/match_steps.h"

namespace {

PlayersManager& players() {
    return *GameManager::playersManager;
}

class Ranking : public JourneyTest {
protected:
    // Null while that player's row is out of sight.
    ClassementPanelBehaviour* rowOf(const QString& name) {
        // Rows carry the name in capitals, hence the conversion. The search covers the rows that
        // exist as items, which are those in sight.
        for (int i = 0; i < driver->count("rankingRow"); ++i)
            if (driver->text("rankingRow", i) == name.toUpper())
                return getComponent<ClassementPanelBehaviour>(driver->item("rankingRow", i));
        return nullptr;
    }

    // A missing row ends this helper with a failure but not the test that called it, which goes on
    // with its next line.
    void tapRow(const QString& name) {
        const auto* row = rowOf(name);
        ASSERT_TRUE(row) << name.toStdString();
        driver->tap(row->button);
    }

    // Opens the screen on a kept list of 120 players, "Player 1" and so on, and me.
    void showLongRanking(int myRank) {
        players().moi->Rang = myRank;
        // Replaces whatever list was kept and gives a reference to the new one, which is filled in
        // place.
        PlayerList& ranked = players().ListeJoueursClassement.emplace();
        for (int rank = 1; rank <= 120; ++rank) {
            // At my rank the list holds the current player himself, so that the screen can
            // recognise his row. The others get the codes 5001 to 5120, all different.
            const PlayerPtr player = rank == myRank ? players().moi : PlayersManager::Create();
            if (rank != myRank) {
                player->Code = QString::number(5000 + rank);
                player->setPseudo(QString("Player %1").arg(rank));
            }
            player->Rang = rank;
            ranked.append(player);
        }
        Scenes::Load("GeneralRanking");
        driver->wait(1);
    }

    QString myName() const { return players().moi->DisplayName(); }
};

} // namespace

TEST_F(Ranking, ANewcomerSeesTheTopTakesUpAChallengeAndIsThenRankedInBothModes) {
    loginAsGuest();
    tapAndWait("rankingButton");
    EXPECT_EQ(driver->text("pasDeClassementText"), translate("RankingNotAvailable"));
    inspect("ranking_unranked");

    tapAndWait("GoDebut");
    tapRow("Usher (house)");
    inspect("ranking_challenge");
    driver->tap("OkJouer");
    playTurn(*driver);
    leaveResults(*driver);

    tapAndWait("rankingButton");
    ASSERT_TRUE(rowOf(myName()));
    EXPECT_TRUE(rowOf(myName())->mine());
    // The count is that of the whole list, not of the rows drawn.
    EXPECT_EQ(driver->item("scrollViewPanelJoueur")->property("count"), 7);
    inspect("ranking_general");
    // My own row offers no challenge.
    tapRow(myName());
    EXPECT_FALSE(driver->shows("OkJouer"));

    tapAndWait("GoDebut");
    tapAndWait("GoAdversaires");
    EXPECT_EQ(driver->count("rankingRow"), 2);
    inspect("ranking_versus");
    tapAndWait("GoGeneral");
    // The button for the view around me shows while the list is seen from the top, so the choice
    // made before the change of tab was kept.
    EXPECT_TRUE(driver->shows("GoAutourDeMoi")) << "the view from the top comes back";
    EXPECT_FALSE(driver->shows("GoDebut"));

    tapRow("Diva (house)");
    tapAndWait("OkJouer");
    ASSERT_EQ(driver->scene(), "GameChoice");
    EXPECT_TRUE(driver->shows("back")) << "a new match, not a rematch of the last one";
}

TEST_F(Ranking, ARequestedTabChoosesTheViewWhichSurvivesTheMatchSetUp) {
    speakFrench();
    loginAsGuest();
    // Requested before the screen opens, which then starts on the series tab.
    ClassementGeneral::requestTab(ClassementGeneral::Tab::tv);
    tapAndWait("rankingButton");
    inspect("ranking_unranked");
    tapAndWait("GoDebut");
    EXPECT_EQ(players().CurrentTypeClassement, "global_tv");
    inspect("ranking_general");
    tapAndWait("startButton");
    inspect("ranking_tutorial");
    tapAndWait("tutorial");

    tapRow("Diva (maison)");
    tapAndWait("OkJouer");
    ASSERT_EQ(driver->scene(), "GameChoice");
    EXPECT_EQ(MatchManager::instance()->player->DisplayName(), "Diva (maison)");
    // A copy of the list on screen, to compare with the one found after the return.
    const PlayerList before = players().ListeJoueursClassement.value();
    tapAndWait("back");
    EXPECT_EQ(players().ListeJoueursClassement, before) << "no new request";
    EXPECT_TRUE(driver->item("seriesTab")->property("isOn").toBool());
    EXPECT_TRUE(rowOf("Diva (maison)"));

    tapAndWait("back");
    tapAndWait("rankingButton");
    // The request served once: after leaving for the lobby, the screen opens on the films again.
    EXPECT_EQ(players().CurrentTypeClassement, "global_film");
    tapAndWait("GoAdversaires");
    inspect("ranking_versus");
}

TEST_F(Ranking, ALongListOpensAtMyRowUnlessItIsBeyondThePage) {
    loginAsGuest();
    showLongRanking(30);
    // One page of the 120 players.
    EXPECT_EQ(driver->item("scrollViewPanelJoueur")->property("count"), 50);
    EXPECT_LT(driver->count("rankingRow"), 15) << "only the rows in sight are made";
    // The list opens slightly above my row: with rank 30, rank 28 is in sight and rank 26 is not.
    EXPECT_TRUE(rowOf("Player 28"));
    EXPECT_FALSE(rowOf("Player 26"));

    // Positions count from 0, so 28 is the player of rank 29. What is stored for him makes a
    // challenge impossible for now, and the tap must say so.
    players().ListeJoueursClassement->at(28)->Sauvegarde({}, 0, 0);
    tapRow("Player 29");
    EXPECT_EQ(popupMessage(), translate("PasAMonTourError"));
    answerPopup();

    tapAndWait("back");
    // Rank 70 lies beyond the first 50, so the list opens at the top.
    showLongRanking(70);
    EXPECT_TRUE(rowOf("Player 1"));
}

TEST_F(Ranking, ErrorsLeaveTheTabsUsable) {
    loginAsGuest();
    showLongRanking(1);
    // Raises the event by hand, as if the server had answered with that code. Code 43 has a
    // message within the screen, while 99 ends in a popup and clears the rows.
    GameManager::cnx->OnCnxClassement.raise(43);
    EXPECT_EQ(driver->text("pasDeClassementText"), translate("RankingNobody"));
    GameManager::cnx->OnCnxClassement.raise(99);
    answerPopup();
    EXPECT_FALSE(driver->shows("rankingRow"));
    tapAndWait("seriesTab");
    EXPECT_TRUE(driver->shows("panelVide"));
}

namespace {

// Runs the same test once for each locale, on top of the helpers of the ranking fixture.
class EmptyRanking : public Ranking, public testing::WithParamInterface<const char*> {};

// Turns "en_US.UTF-8" into "en". It names the test runs, where dots and hyphens are not allowed,
// and also finds the cases of the language.
std::string languageName(const testing::TestParamInfo<const char*>& language) {
    return std::string(language.param).substr(0, 2);
}

} // namespace

// What it takes to be ranked is said once, beneath the message, with the plural of its count as the language has it.
TEST_P(EmptyRanking, SaysOnceWhatItTakesToBeRanked) {
    // Set before the login, so that the game starts in this language.
    qputenv("LANG", GetParam());
    // The languages differ on where the plural begins: French keeps the singular for 0 and 1 and
    // changes at 2, English has it for 1. The French texts are just beginnings, which is why a
    // substring is looked for.
    const std::map<std::string, std::vector<std::pair<int, QString>>> cases = {
        {"en", {{1, "Finish at least 1 duel to be ranked."}, {3, "Finish at least 3 duels to be ranked."}}},
        {"fr",
         {{0, "Termine au moins 0 duel pour entrer"},
          {1, "Termine au moins 1 duel pour entrer"},
          {2, "Termine au moins 2 duels pour entrer"}}},
    };
    loginAsGuest();
    // The naming function wants a parameter record, so one is built around the locale; its index
    // plays no part.
    for (const auto& [count, said] : cases.at(languageName({GetParam(), 0}))) {
        SCOPED_TRACE(count);
        // Changed before the screen is opened, which writes the number into its advice.
        Settings::Classement::nbDefiMin = count;
        tapAndWait("rankingButton");
        const QString message = driver->text("pasDeClassementText");
        const QString advice = driver->text("notAvailableText");
        EXPECT_EQ(message, translate("RankingNotAvailable"));
        EXPECT_THAT(advice.toStdString(), testing::HasSubstr(said.toStdString()));
        // The two texts are joined and the number counted: twice would mean that the message
        // repeats the advice.
        EXPECT_EQ((message + ' ' + advice).count(QString::number(count)), 1) << (message + ' ' + advice).toStdString();
        // One count above 1 exists for each language, so there is one picture for each.
        if (count > 1)
            inspect("ranking_empty");
        tapAndWait("back");
    }
}

INSTANTIATE_TEST_SUITE_P(, EmptyRanking, testing::Values("en_US.UTF-8", "fr_FR.UTF-8"), languageName);

TEST_F(Ranking, AnUnreadableAnswerBringsTheRowsBackOnlyIfTheyAreTheChosenView) {
    useRelay();
    loginAsGuest();
    tapAndWait("rankingButton");
    tapAndWait("GoDebut");
    // Set once the rows are there. The failed challenge leaves the chosen view as it was, so its
    // rows return; the failed change of tab has no rows of its own to show.
    relay->setHandler([](Relay::Exchange& exchange) { exchange.body = "<html>"; });
    tapRow("Usher (house)");
    driver->tap("OkJouer");
    answerPopup();
    EXPECT_TRUE(driver->shows("rankingRow"));
    driver->tap("seriesTab");
    answerPopup();
    EXPECT_FALSE(driver->shows("rankingRow"));
}

TEST_F(Ranking, WithoutADateTheTimeIsCutToTheHalfHour) {
    loginAsGuest();
    // Fixes the format, so that the expected texts do not depend on the locale.
    Culture::shortTimeFormat = "HH:mm";
    // Cut, never rounded up: 14:47 becomes 14:30, 14:30 stays, and 14:12 becomes 14:00.
    for (const auto& [minute, shown] : {std::pair{47, "14:30"}, {30, "14:30"}, {12, "14:00"}}) {
        Clock::detachDate(QDateTime({2030, 5, 6}, {14, minute}, Qt::UTC));
        EXPECT_THAT(rankingDateLine().toStdString(), testing::HasSubstr(shown));
    }
}

// The header says how often the ranking is computed as people say it, and says nothing of it when it is not known.
TEST_F(Ranking, TheIntervalIsSaidInWords) {
    speakFrench();
    loginAsGuest();
    tapAndWait("rankingButton");
    tapAndWait("GoDebut");
    const QString header = driver->text("dateText");
    EXPECT_TRUE(header.endsWith("· toutes les minutes")) << header.toStdString();
    inspect("ranking_interval");

    // Hours and minutes are added up first, so 0 h 120 reads as 2 hours. One hour and a half is
    // said in minutes, 2 h 30 in hours and minutes, and zero or less gives an empty text.
    const std::tuple<int, int, QString> intervals[] = {
        {0, 45, "toutes les 45 minutes"},
        {1, 0, "toutes les heures"},
        {12, 0, "toutes les 12 heures"},
        {1, 30, "toutes les 90 minutes"},
        {2, 30, "toutes les 2 h 30"},
        {0, 120, "toutes les 2 heures"},
        {0, 0, ""},
        {-1, 0, ""},
    };
    for (const auto& [hours, minutes, said] : intervals)
        EXPECT_EQ(howOften(hours, minutes), said) << hours << " h " << minutes;
    // With both parts at zero the interval is unknown, so the dot that introduces it must go as
    // well.
    players().FreqClass = players().FreqClassM = 0;
    EXPECT_FALSE(rankingDateLine().contains("·")) << rankingDateLine().toStdString();
}
