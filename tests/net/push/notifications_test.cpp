/*
 * Checks when the game registers for push messages and when the window title shows the badge
 * number. The answer is kept under notif: no key means never asked, 0 refused, 1 registered.
 * Action 18 carries it to the server with the token.
 */
#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "platform/store/stores.h"
#include "support/online_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class Push : public OnlineTest {
protected:
    static std::string windowTitle() { return Stage::window()->title().toStdString(); }
};

TEST_F(Push, RegistersOnceWhenFirstAskedAndThenShowsTheBadge) {
    boot();
    // Without a registration the number must not reach the title.
    cnx().SetBadge(3);
    EXPECT_THAT(windowTitle(), Not(HasSubstr("3")));

    peer.expect("18");
    cnx().DemandeNotificationAndroid(false);
    exchange();
    const QString id = DataStorage::GetString("notiftoken");
    EXPECT_THAT(id.toStdString(), StartsWith("standin-"));
    EXPECT_EQ(peer.last().batch(), (Json{{"18", {{"notif", "1"}, {"token_push", id}}}}));
    EXPECT_EQ(DataStorage::GetInt("notif"), 1);

    // Even a forced request sends nothing more once registered; the peer expects no second 18.
    cnx().DemandeNotificationAndroid(true);
    exchange();

    const std::string plainTitle = windowTitle();
    cnx().SetBadge(3);
    EXPECT_THAT(windowTitle(), HasSubstr("3"));
    cnx().SetBadge(0);
    EXPECT_EQ(windowTitle(), plainTitle);
}

TEST_F(Push, ARefusalStandsUntilTheRequestIsForced) {
    // A refusal stored earlier holds back both unforced requests; passing true overrides it.
    Stores::plain().setInt("notif", 0);
    boot();
    cnx().DemandeNotificationAndroid(false);
    cnx().DemandeNotificationFB(false);
    exchange();
    EXPECT_EQ(DataStorage::GetInt("notif"), 0);

    peer.expect("18");
    cnx().DemandeNotificationAndroid(true);
    exchange();
    EXPECT_EQ(DataStorage::GetInt("notif"), 1);

    peer.expect("18");
    // Withdrawing sends notif 0 with an empty token.
    cnx().PasDeNotif();
    exchange();
    EXPECT_THAT(peer.last().field("dde").toStdString(), EndsWith(R"({"notif":"0","token_push":""}})"));
}

TEST_F(Push, ADisabledModuleNeverRegisters) {
    Settings::Notifications::enableModule = false;
    boot();
    cnx().DemandeNotification();
    exchange();
    // No key at all: a disabled module does not even record a refusal.
    EXPECT_FALSE(DataStorage::HasKey("notif"));
}

} // namespace
