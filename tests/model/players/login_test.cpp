/*
 * Checks logging in by stored account, as a guest and through Facebook, and what each does to the
 * credentials on the device. The stores are filled before the common setup runs, so the session
 * starts as one resumed by a known player. A manual login clears the stored credentials at once,
 * and a cancelled Facebook dialog has to put them back. Results are reported on two relays, one
 * for automatic and one for manual logins.
 */
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "net/facebook/ks_facebook.h"
#include "platform/sdk/facebook_stand_in.h"
#include "platform/store/stores.h"
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

// Ada, player 42, was the last to log in on this device.
class LoginTest : public ModelTest {
protected:
    void SetUp() override {
        // The plain store names the last player. His email and digest sit in the credential store
        // under keys ending in his code.
        Stores::plain().setString("last_codejoueur", "42");
        Stores::credentials().set("EmailKS_42", "ada@example.org");
        Stores::credentials().set("Pass_42", "digest-of-ada");
        ModelTest::SetUp();
        GameManager::facebook->init();
        exchange();
    }

    void cancelFacebookDialog() {
        FacebookStandIn::shared().cancel();
        exchange();
    }

    void confirmFacebookDialog() {
        FacebookStandIn::shared().confirm("Ada Lovelace");
        exchange();
    }

    static QString storedDigest() { return DataStorage::GetString("Pass_42"); }
};

TEST_F(LoginTest, TheLastAccountLogsInByItselfAndBothRelaysTellOfIt) {
    EXPECT_EQ(me().EmailKS(), "ada@example.org");
    QStringList relays;
    players().OnConnexionManuelle.add(recording, [&](int code) { relays << QString("manual %1").arg(code); });
    players().OnConnexionAutomatique.add(recording, [&](int code) { relays << QString("automatic %1").arg(code); });
    peer.expect(Login, R"({"err0": 3})");

    EXPECT_TRUE(players().TentativeConnexionAutomatique(false));
    exchange();

    EXPECT_EQ(sent(Login, "0").at("mdp"), "digest-of-ada");
    // An automatic login reports on both relays, the automatic one first, although the manual one
    // was subscribed to first here.
    EXPECT_THAT(relays, ElementsAre("automatic 3", "manual 3"));
    EXPECT_FALSE(logged("digest-of-ada"));

    // Without a stored digest there is nothing to log in with, so the attempt returns false and
    // sends no request.
    DataStorage::DeleteKey("Pass_42");
    EXPECT_FALSE(players().TentativeConnexionAutomatique(true));
}

TEST_F(LoginTest, AGuestLoginForgetsTheAccount) {
    peer.expect(Login, R"({"err0": 3})");
    players().TentativeConnexionManuelle({}, {}, "1", false);
    exchange();

    EXPECT_EQ(sent(Login, "0").at("mdp"), "");
    // The account is forgotten even though the server answered with code 3.
    EXPECT_EQ(storedDigest(), "");
    EXPECT_FALSE(DataStorage::HasKey("last_codejoueur"));
}

TEST_F(LoginTest, ACancelledFacebookLoginGivesTheCredentialsBackEvenAfterTwoTaps) {
    const auto& manual = record(players().OnConnexionManuelle);
    const auto& automatic = record(players().OnConnexionAutomatique);

    players().TentativeConnexionManuelle({}, {}, "0", false);
    // By the second tap the stored credentials are already empty. Saving them again would
    // overwrite the copy kept by the first tap, and the cancel would restore nothing.
    players().TentativeConnexionManuelle({}, {}, "0", false);
    EXPECT_EQ(storedDigest(), "");
    cancelFacebookDialog();

    EXPECT_EQ(me().Pass, "digest-of-ada");
    EXPECT_EQ(storedDigest(), "digest-of-ada");
    EXPECT_THAT(manual, ElementsAre(-1));
    EXPECT_TRUE(automatic.isEmpty());
}

TEST_F(LoginTest, ChallengingAnInvitableFriendTakesAFacebookLoginAndAnInvitation) {
    const PlayerPtr bob = PlayersManager::Create("f1", {}, false, false);
    bob->InvitableFriend = true;
    const auto& codes = record(cnx().OnCnxNouveauDefi);

    players().NouveauDefi("rock", bob, true);
    cancelFacebookDialog();
    // Cancelling the dialog ends the challenge with code 99, without a request to the server.
    EXPECT_THAT(codes, ElementsAre(99));

    peer.allow("/images_fb/*", picture(4));
    peer.allow("/graph/*");
    peer.expect(Login, R"({"err0": 3})");
    peer.expect("8,1,9", R"({"err8": 5})");
    players().NouveauDefi("rock", bob, true);
    // The first confirmation answers the login dialog, the second the invitation. The challenge is
    // posted after both.
    confirmFacebookDialog();
    confirmFacebookDialog();

    EXPECT_THAT(codes, ElementsAre(99, 5));
    EXPECT_FALSE(bob->InvitableFriend);
    EXPECT_TRUE(PopupManager::isOpen);
}

TEST_F(LoginTest, LogoutReportsBeforeTheServerAnswers) {
    peer.expect("2");
    bool done = false;
    players().logout([&](bool success) { done = success; });
    // Checked before exchange() lets the server answer, so success cannot depend on that answer.
    EXPECT_TRUE(done);
    exchange();
}

} // namespace
