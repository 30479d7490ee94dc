/*
 * Checks the names, profile data and pictures of a player. A Facebook picture is looked for in
 * three places in turn: the file server copy, the application server copy, then Facebook itself,
 * which replies with the address to download. Account icons follow a shorter path, from the
 * packaged art to the file server, with the first packaged icon as a last resort. While nothing
 * has been found, the anonymous avatar is shown. Most tests count the requests, because a picture
 * already fetched must not be fetched again.
 */
#include "core/app/resources_manager.h"
#include "core/config/settings.h"
#include "net/facebook/ks_facebook.h"
#include "support/model_test.h"

using testing::ElementsAre;

namespace {

class PlayerTest : public ModelTest {
protected:
    static QString fileCopy(const QString& id, int size = 64) {
        // The peer matches requests by path, so host and query are stripped from the address.
        return QUrl(KSFacebook::GetPictureURLOnS3(id, size)).path();
    }
    static QString serverCopy() { return QUrl(Settings::facebookPictureUrl()).path(); }
    static QString facebookQuery(const QString& id) { return QUrl(KSFacebook::GetFacebookPictureURL(id, 64)).path(); }
    static Sprite anonymous() { return ResourcesManager::instance()->avatarAnonyme; }
};

TEST_F(PlayerTest, ShowsTheFacebookNameOnlyWithAFacebookId) {
    // An id of "0" counts as having no Facebook id, so the pseudo is shown and the player is a
    // guest.
    const PlayerPtr player = PlayersManager::Create("0");
    player->setPseudo("bobby");
    player->setFirstNameLastName("Bob", "Martin");
    EXPECT_TRUE(player->Invite);
    EXPECT_EQ(player->DisplayName(), "bobby");

    player->setIDFB("f1", {}, false);
    EXPECT_FALSE(player->Invite);
    EXPECT_EQ(player->DisplayName(), "BOB M.");
    player->setFirstNameLastName("Bob", "");
    EXPECT_EQ(player->DisplayName(), "BOB");
}

TEST_F(PlayerTest, ReadsTheFacebookProfileAndSkipsIncompleteFriends) {
    // The friend who is kept may load his picture in the background, so the request is allowed but
    // not required.
    peer.allow(fileCopy("f1"), picture(8));
    QStringList changes;
    Player::OnPropertyChanged.add(recording, [&](const PlayerPtr&, const QString& property) { changes << property; });
    const Json profile = Json::parse(R"({"email": "ada@fb.example", "first_name": "Ada", "last_name": "Lovelace",
        "birthday": "12/10/1990", "currency": {"user_currency": "EUR"},
        "friends": {"data": [{"id": "f1", "first_name": "Bob", "last_name": "Martin"}, {"id": "f2"}, 3]}})");

    me().setInfos(profile);
    EXPECT_THAT(changes, ElementsAre("Email", "BirthDateFB"));
    // Reading the same profile again must not list the friend twice.
    me().setInfos(profile);
    // A birthday without a year must not replace the full date already known.
    me().setDateNaissFB("12/10");

    EXPECT_EQ(me().NomPublic(), "Ada L.");
    EXPECT_EQ(me().DisplayEmail(), "ada@fb.example");
    EXPECT_EQ(me().DateNaissFB(), QDate(1990, 12, 10));
    EXPECT_EQ(me().Devise, "EUR");
    ASSERT_EQ(me().getAmis().size(), 1);
    EXPECT_EQ(me().NbAmis(), 1);
    EXPECT_EQ(me().getAmis()[0]->LastnameInvitableFB, "Martin");
}

TEST_F(PlayerTest, InvitableFriendsLoadTheirPicturesOnlyWhenAsked) {
    me().setAmisInvitables({{"data",
                             {{{"id", "i1"},
                               {"first_name", "A"},
                               {"last_name", "B"},
                               {"picture", {{"data", {{"url", peer.url() + "/a"}}}}}},
                              {{"id", "i2"}, {"first_name", "C"}, {"last_name", "D"}}}}});
    exchange();
    EXPECT_TRUE(peer.received().isEmpty());

    peer.expect("/a", picture(8));
    // The range starts before the list, at -1, and ends at its first friend. The part outside the
    // list is ignored.
    players().RecupAvatarRange(-1, 0);
    exchange();
    EXPECT_TRUE(me().getAmisInvitables()[0]->smallAvatarLoaded);
    EXPECT_TRUE(me().getAmisInvitables()[1]->InvitableFriend);
}

TEST_F(PlayerTest, APictureFallsThroughThreeSourcesAndIsDownloadedOnce) {
    // Each missing copy is tried twice before the next source gets its turn.
    peer.expect(fileCopy("f1"), Reply::failure(404), 2);
    peer.expect(serverCopy(), Reply::failure(404), 2);
    peer.expect(facebookQuery("f1"), Reply::json({{"data", {{"url", peer.url() + "/real.png"}}}}));
    peer.expect("/real.png", picture(9));
    const auto& changed = record(players().OnAvatarChanged);

    const PlayerPtr first = PlayersManager::Create("f1");
    EXPECT_EQ(first->avatarSprite, anonymous());
    driver->until([&] { return first->smallAvatarLoaded; });
    EXPECT_EQ(first->avatarSprite.size(), QSize(9, 9));

    // A second player with the same id takes the picture already downloaded. No further request is
    // expected, and the change is announced for the first player alone.
    const PlayerPtr second = PlayersManager::Create("f1");
    second->ChargeAvatar();
    first->RecupAvatar();
    exchange();
    EXPECT_EQ(second->avatarSprite, first->avatarSprite);
    EXPECT_THAT(changed, ElementsAre(first));
}

TEST_F(PlayerTest, TheSmallPictureStandsInForABigOneThatNoSourceHas) {
    peer.expect(fileCopy("f1", 400), Reply::failure(404), 2);
    peer.expect(serverCopy(), Reply::failure(404), 2);
    peer.expect(facebookQuery("f1"), Reply::failure(404));
    const PlayerPtr player = PlayersManager::Create("f1", {}, false, false);
    bool received = false;
    player->OnBigAvatarReceived.add(recording, [&] { received = true; });

    player->getBigAvatar();
    // The event is raised even when every source has failed, so a screen waiting for it is not
    // left hanging. The loaded flag stays false.
    driver->until([&] { return received; });
    EXPECT_EQ(player->bigAvatarSprite(), anonymous());
    EXPECT_FALSE(player->bigAvatarLoaded);
}

TEST_F(PlayerTest, AnAccountIconIsPackagedCachedDownloadedOrTheFirstOne) {
    const auto iconOf = [&](const QString& id) {
        const PlayerPtr player = PlayersManager::Create();
        player->SetAccount(id);
        // The sprite stays empty until the icon is settled, which is what ends this wait.
        driver->until([&] { return bool(player->avatarSprite); });
        EXPECT_EQ(player->isJoueurKS(), id != "0");
        return player->avatarSprite;
    };
    const QString folder = QUrl(Settings::fileServerUrl() + Settings::RepertoireIconesAvatars).path();
    peer.expect(folder + "77.png", picture(7));
    peer.expect(folder + "78.png", Reply::failure(404), 2);

    EXPECT_EQ(iconOf("0"), anonymous());
    EXPECT_EQ(iconOf("2"), Sprite::packaged("art/avatars/2"));
    EXPECT_EQ(iconOf("77").size(), QSize(7, 7));
    // One download is expected for two players, so the second icon must come from the cache.
    EXPECT_EQ(iconOf("77").size(), QSize(7, 7));
    EXPECT_EQ(iconOf("78"), Sprite::packaged("art/avatars/1"));
}

TEST_F(PlayerTest, LogoutLeavesNothingOfOneFacebookUserToTheNext) {
    peer.expect(fileCopy("ada"), picture(8));
    peer.expect(fileCopy("ada", 400), picture(40));
    me().setIDFB("ada", {}, true);
    me().getBigAvatar();
    me().fbTokenForBusiness = "ada-token";
    me().setGolds(12);
    driver->until([] { return me().smallAvatarLoaded && me().bigAvatarLoaded; });
    EXPECT_EQ(me().bigAvatarSprite().size(), QSize(40, 40));

    me().clearFacebook();
    EXPECT_EQ(me().fbTokenForBusiness, "");
    EXPECT_EQ(me().bigAvatarSprite(), anonymous());
    EXPECT_FALSE(me().bigAvatarLoaded);
    // Golds belong to the account, not to the Facebook identity, and survive the clearing.
    EXPECT_EQ(me().Golds(), 12);

    // This one leaves before his picture has come.
    peer.expect(fileCopy("bob"), picture(9));
    me().setIDFB("bob", {}, true);
    me().clearFacebook();
    // Bob's picture arrives now, after he has left. It must be dropped, or it would show up on a
    // player with no Facebook id.
    exchange();
    EXPECT_EQ(me().avatarSprite, anonymous());
}

} // namespace
