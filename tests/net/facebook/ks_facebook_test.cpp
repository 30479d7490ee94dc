#include "net/facebook/ks_facebook.h"

#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/music.h"
#include "platform/http/http_request.h"
#include "platform/store/stores.h"
#include "platform/time/clock.h"
#include "support/online_test.h"

using testing::_;
using testing::ElementsAre;
using testing::InvokeArgument;
using testing::MatchesRegex;

namespace {

// The birthday puts the month first: 02/03/1990 goes to the server as 1990-02-03.
constexpr auto Profile = R"({"first_name":"Zoé","last_name":"Ray","email":"zoe@example.org","gender":"female",)"
                         R"("locale":"fr_FR","birthday":"02/03/1990","friends":{"data":[]}})";

class FacebookTest : public OnlineTest {
protected:
    FacebookTest() {
        // Nobody has a picture.
        for (const char* pictures : {"/images_fb/*", "/getAvatar.php", "/graph/*"})
            peer.allow(pictures, Reply::failure(404));
    }

    static KSFacebook& facebook() { return *GameManager::facebook; }

    void start() {
        boot();
        // Recording starts before init(), or its report would be missed.
        usable = &record(players().OnFacebookInitialized);
        facebook().init();
        exchange();
    }

    KSFacebook::callbackType noteOutcome = [this](bool success) { outcomes << success; };
    QList<bool> outcomes;
    const QList<bool>* usable = nullptr;
};

using StandIn = FacebookTest;

TEST_F(StandIn, LoginCoversTheGameAndCanBeCancelled) {
    start();
    facebook().init();
    exchange();
    EXPECT_THAT(*usable, ElementsAre(true));

    facebook().login(noteOutcome);
    driver->until("facebookName");
    // The game's clock stands still while the dialog is open and runs again once it is closed.
    EXPECT_EQ(Clock::timeScale(), 0);
    EXPECT_TRUE(driver->showsText("stand-in"));
    // A blank name is not accepted: confirming leaves the dialog open and reports nothing, so the
    // single false comes from the cancel.
    driver->type("facebookName", " ");
    driver->tap("facebookConfirm");
    driver->tap("facebookCancel");
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(Clock::timeScale(), 1);
    EXPECT_FALSE(facebook().isLoggedIn());
    EXPECT_FALSE(driver->shows("facebookCancel"));

    facebook().login(noteOutcome);
    driver->until("facebookName");
    // The back key counts as a cancel and is used up by the dialog, so no popup is left open.
    driver->back();
    exchange();
    EXPECT_THAT(outcomes, ElementsAre(false, false));
    EXPECT_FALSE(driver->shows("popup"));
}

TEST_F(StandIn, LoginReadsTheProfileThatTheServerLoginThenCarries) {
    start();
    peer.expect("/graph/me/permissions", R"({"data":[{"permission":"user_birthday","status":"declined"}]})");
    peer.expect("/graph/me", Profile);
    facebook().login(noteOutcome);
    driver->until("facebookName");
    driver->type("facebookName", "Zoé Ray");
    driver->tap("facebookConfirm");
    exchange();
    const QString id = facebook().userId();
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_TRUE(facebook().PermissionBirthday);
    EXPECT_THAT(id.toStdString(), MatchesRegex("[0-9]{15}"));
    EXPECT_EQ(peer.last("/graph/me/permissions").target,
              "/graph/me/permissions?access_token=standin-" + id + "&name=Zo%C3%A9+Ray");

    // The business token is read once; the push registration goes with a Facebook player's login.
    DataStorage::SetInt("notif", 1);
    DataStorage::SetString("notiftoken", "push-id");
    // Answered once for two logins: the second must do without asking again.
    peer.expect("/graph/me", R"({"token_for_business":"business"})");
    // The peer names a batch by its action numbers. Here 10 carries the profile, and 18 is the
    // push registration that goes along with the notif and notiftoken values stored above.
    peer.expect("0,1,7,10,15,69,18", R"({"err0":3})", 2);
    for (int login = 0; login < 2; ++login) {
        cnx().CnxConnexion({}, {}, "0", "identif");
        exchange();
    }
    const Json batch = peer.last("0,1,7,10,15,69,18").batch();
    EXPECT_EQ(textOf(batch.at("0").at("idfb")), id);
    EXPECT_EQ(batch.at("0").at("token_for_business"), "business");
    EXPECT_EQ(writeJson(batch.at("10")),
              R"({"prenom":"Zo\u00e9","nom":"Ray","genre":"female","email":"zoe@example.org","locale":"fr_FR",)"
              R"("dnaiss":"1990-02-03","nbamis":0,"nbamisinv":0})");

    facebook().logout(noteOutcome);
    EXPECT_FALSE(facebook().isLoggedIn());
}

TEST_F(StandIn, AnEarlierLoginIsTakenUpAndAFailedProfileReported) {
    // Stored before start(), because init() looks for an earlier login.
    Stores::plain().setString("FacebookStandIn.userId", "77");
    peer.expect("/graph/me", Reply::failure(500));
    start();
    EXPECT_EQ(me().getIDFB(), "") << "no profile confirmed it, and no login may carry it";
    EXPECT_TRUE(facebook().isLoggedIn()) << "the next launch tries again";
    EXPECT_THAT(*usable, ElementsAre(false));
}

TEST_F(StandIn, AProfileThatNeverComesIsReportedAsFailed) {
    // Within the driver's patience for a new transfer.
    HttpRequest::setDeadlines({.whole = std::chrono::milliseconds(500)});
    Stores::plain().setString("FacebookStandIn.userId", "77");
    peer.expect("/graph/me", Reply::silence());
    start();
    EXPECT_THAT(*usable, ElementsAre(false));
}

TEST_F(StandIn, SharesAndInvites) {
    start();
    // One request for each round of a share and an invitation, whether cancelled or confirmed.
    peer.expect("73", "{}", 2);
    for (const char* button : {"facebookCancel", "facebookConfirm"}) {
        facebook().ShareMovieMusic(Movie("5", "Dunes", {}), Music("8", "5", "Sand theme"), noteOutcome);
        driver->until(button);
        EXPECT_TRUE(driver->showsText("Sand theme"));
        driver->tap(button);
        facebook().invite(PlayersManager::Create("77", {}, false, false), noteOutcome);
        driver->until(button);
        driver->tap(button);
    }
    exchange();
    EXPECT_THAT(outcomes, ElementsAre(false, false, true, true));
}

struct MockSdk : FacebookSdk {
    MOCK_METHOD(void, init, (const QString&, Action, std::function<void(bool)>), (override));
    MOCK_METHOD(bool, isInitialized, (), (const, override));
    MOCK_METHOD(void, activateApp, (), (override));
    MOCK_METHOD(void, logIn, (const QStringList&, Callback), (override));
    MOCK_METHOD(void, logOut, (), (override));
    MOCK_METHOD(QString, userId, (), (const, override));
    MOCK_METHOD(void, graphGet, (const QString&, Callback), (override));
    MOCK_METHOD(void, shareLink, (const Link&, Callback), (override));
    MOCK_METHOD(void, appRequest, (const QString&, const QStringList&, const QString&, Callback), (override));
};

class FailingSdk : public FacebookTest {
protected:
    // The mock's ownership passes to install(); sdk stays a plain pointer for setting expectations
    // and must not be deleted here. The destructor installs an empty pointer so that a later test
    // does not meet this mock.
    FailingSdk() { FacebookSdk::install(std::unique_ptr<FacebookSdk>(sdk)); }
    ~FailingSdk() override { FacebookSdk::install({}); }

    // NiceMock lets calls without an expectation pass and return defaults: isInitialized() is
    // false and userId() empty.
    MockSdk* sdk = new testing::NiceMock<MockSdk>;
};

TEST_F(FailingSdk, ReportsThatFacebookIsNotUsable) {
    // Runs the Action, init's second argument, so the SDK reports that it has finished while
    // isInitialized() still returns false; usable therefore gets false.
    EXPECT_CALL(*sdk, init).WillOnce(InvokeArgument<1>());
    start();
    EXPECT_THAT(*usable, ElementsAre(false));
}

TEST_F(FailingSdk, FailsEachOperation) {
    boot();
    const FacebookResult failure{.error = "down"};
    // The music shared below has -1 as its last argument, and the link then shows the film's
    // poster, built from film code 5.
    const auto hasFilmPoster = testing::Field(&FacebookSdk::Link::pictureUrl, peer.url() + "/affiches/192/5_OR.jpg");
    // With the birth date setting off, login asks for three permissions and none for the birthday.
    Settings::Facebook::avecDateNaiss = false;
    EXPECT_CALL(*sdk, logIn(ElementsAre("public_profile", "email", "user_friends"), _))
        .WillOnce(InvokeArgument<1>(failure));
    EXPECT_CALL(*sdk, shareLink(hasFilmPoster, _)).WillOnce(InvokeArgument<1>(failure));
    EXPECT_CALL(*sdk, appRequest(_, ElementsAre("77"), _, _)).WillOnce(InvokeArgument<3>(failure));
    peer.expect("73");

    facebook().login(noteOutcome);
    facebook().ShareMovieMusic(Movie("5", "Dunes", {}), Music("8", "5", "Theme", "-1"), noteOutcome);
    facebook().invite(PlayersManager::Create("77", {}, false, false), noteOutcome);
    exchange();
    EXPECT_THAT(outcomes, ElementsAre(false, false, false));
}

TEST_F(FacebookTest, BuildsPictureAddresses) {
    boot();
    // The ampersand shows that the segment is escaped to a%26b; raw, it would end the parameter.
    Settings::setSegmentId("a&b");
    EXPECT_EQ(KSFacebook::GetPictureURLOnS3("42", 64), peer.url() + "/images_fb/picture_fb_42_64_64.jpeg");
    EXPECT_EQ(KSFacebook::GetPictureURLOnServer("42", 64),
              peer.url() + "/getAvatar.php?width=64&height=64&segment=a%26b&idfb=42");
    EXPECT_EQ(KSFacebook::GetFacebookPictureURL("42", 64),
              peer.url() + "/graph/42/picture/?width=64&height=64&redirect=False");
}

} // namespace
