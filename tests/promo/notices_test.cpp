/*
 * Follows notices from the server's record to the screen: they are received, wait for an entry
 * into the lobby, are shown one at a time, and close by button, by timer or by a call. The
 * server's welcome takes the first entry, so tests about other notices close it first. A button's
 * action runs only after its notice has closed.
 */
#include "support/journey_test.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "promo/notices/interstitial_behaviour.h"
#include "promo/notices/interstitial_system.h"
#include "screens/match/tutorial/tutorial_script.h"

namespace {

class Notices : public JourneyTest {
protected:
    // The module is switched on at the server before any login, so the game already finds it on
    // when it reads its settings.
    Notices() { server.changeSettings({{"Interstitials", {{"enableModule", true}}}}); }

    void loginAndCloseWelcome() {
        loginAsGuest();
        InterstitialBehaviour::instance()->Close();
        driver->wait(1);
    }

    void enterLobby() {
        Scenes::Reload();
        driver->wait(1.6);
    }

    static void receive(const Json& record) { Connexions::OnServerNotice.raise(record); }
};

} // namespace

TEST_F(Notices, TheServersWelcomeOpensInTheFirstLobbyAndItsButtonClosesIt) {
    speakFrench();
    loginAsGuest();
    driver->until("notice");
    driver->wait(1);
    inspect("notice_welcome");
    EXPECT_TRUE(driver->showsText("Bienvenue"));

    TutorialScript::instance->Open(true);
    driver->wait(1);
    // Both the notice and the tutorial are open now, and the tap has to reach the upper one alone.
    driver->tap("actionButton");
    driver->wait(1);
    EXPECT_TRUE(driver->shows("tutorial")) << "the tap was not meant for the tutorial underneath";
    enterLobby();
    EXPECT_FALSE(driver->shows("notice"));
}

TEST_F(Notices, EachEntryIntoTheLobbyShowsOneAndAButtonRunsItsActionOnce) {
    loginAndCloseWelcome();
    // Without a text the record is never shown: the next lobby entry goes straight to "Timed".
    receive({{"titre", "No text"}});
    receive({{"titre", "Timed"}, {"texte", "Gone in 3"}, {"action", R"({"timer": "3"})"}, {"texte_bouton", "Unused"}});
    receive({{"titre", "Gift"},
             {"texte", "A picture that comes late."},
             {"texte2", "Small print"},
             {"image", server.url() + "/images/playlists/classics.png"},
             {"solde", "1200"},
             {"texte_bouton", "Go"},
             {"action", R"({"open_url": "https://example.org"})"}});
    // The balance is taken over on receipt, before the notice that came with it is shown.
    EXPECT_EQ(GameManager::playersManager->moi->Golds(), 1200);

    enterLobby();
    EXPECT_TRUE(driver->showsText("Gone in 3"));
    // A timer replaces the button, even though the record has a text for one.
    EXPECT_FALSE(driver->shows("actionButton"));
    driver->wait(4);
    EXPECT_FALSE(driver->shows("notice"));

    enterLobby();
    EXPECT_TRUE(driver->shows("messageImage"));
    inspect("notice_picture");
    int closings = 0;
    InterstitialBehaviour::instance()->OnClose.add(Owner::app(), [&] { ++closings; });
    driver->tap("actionButton");
    driver->tap("actionButton");
    // Two taps and a direct call all ask for the same closing, which must be announced once and
    // run the action once.
    InterstitialBehaviour::instance()->Close();
    EXPECT_TRUE(driver->opened().isEmpty());
    driver->wait(2);
    EXPECT_EQ(driver->opened(), QStringList{"https://example.org"});
    EXPECT_EQ(closings, 1);
}

TEST_F(Notices, WithTheModuleOffNothingIsShown) {
    server.changeSettings({{"Interstitials", {{"enableModule", false}}}});
    loginAsGuest();
    // Showing a notice directly, without waiting for the lobby, must not get round the setting
    // either.
    InterstitialSystem::Show(std::make_shared<Interstitial>("Title", "Text"));
    driver->wait(1);
    EXPECT_FALSE(driver->shows("notice"));
}
