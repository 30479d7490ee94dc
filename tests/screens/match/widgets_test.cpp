/*
 * Checks the notification panel, the match header and the flying experience star as small QML
 * items, without loading a whole scene. Banners are timed by waiting on the driver and counted
 * through OnClose. The widget tests build their own QML with just the ids that the script needs,
 * call the script's methods directly and read the resulting items.
 */
#include "core/app/game_manager.h"
#include "model/match/defi.h"
#include "model/players/players_manager.h"
#include "platform/scene/objects.h"
#include "screens/match/experience/star_xp_animator_script.h"
#include "screens/match/widgets/notification_panel_manager.h"
#include "screens/match/widgets/players_script.h"
#include "support/game_test.h"

namespace {

class Banners : public GameTest {
protected:
    void SetUp() override {
        boot();
        panel = getComponent<NotificationPanelManager>(create("NotificationPanel {}"));
        NotificationPanelManager::OnClose.add(panel, [this] { ++cleared; });
    }

    void display(float delay) {
        const NotificationWindowPtr window = panel->CreateWindow();
        window->message = "Liked";
        window->delay = delay;
        window->Display();
    }

    NotificationPanelManager* panel = nullptr;
    int cleared = 0;
};

TEST_F(Banners, CloseByThemselvesButNotWhileLoading) {
    // This window stays in its loading state while a second one with a delay of 1 is displayed.
    // After five seconds one notification is still counted and OnClose has not fired, since the
    // panel is not clear yet.
    const NotificationWindowPtr loading = panel->CreateWindow();
    loading->Load();
    display(1);
    driver->wait(5);
    EXPECT_EQ(driver->count("notification"), 1);
    EXPECT_EQ(cleared, 0);

    loading->Display();
    // No delay was set on this window, so its own default applies: it is still shown at 0.9
    // seconds, and OnClose has fired by 1.4.
    driver->wait(0.9);
    EXPECT_TRUE(driver->shows("notification"));
    driver->wait(0.5);
    EXPECT_FALSE(driver->shows("notifications"));
    EXPECT_EQ(cleared, 1);
}

TEST_F(Banners, GoOnATapOnceAllowedAndLeaveTheNextOnesAlone) {
    display(1);
    // Half of the delay of 1 has passed, so what closes the banner below is the tap and not the
    // timer.
    driver->wait(0.5);
    driver->tapAt({10, 10});
    EXPECT_EQ(cleared, 0);
    panel->AllowCloseClick();
    driver->tapAt({10, 10});
    EXPECT_EQ(cleared, 1);

    // The delay of 10 outlasts the wait of 3, so a missing banner would mean that closing the
    // first one still acted on this one.
    display(10);
    driver->wait(3);
    EXPECT_TRUE(driver->shows("notification"));
}

using PlayerWidgets = GameTest;

TEST_F(PlayerWidgets, TheHeaderShowsExperienceAsFiveStarsAndFollowsALateAvatar) {
    boot();
    // One side serves as both left and right, and one label as both name and score, because the
    // test reads just the stars and the avatar.
    auto* header = getComponent<PlayersScript>(create(R"(Item {
        Label { id: text } Picture { id: flag } Picture { id: face } Row { id: stars }
        PlayerSideBehaviour { id: side; playerName: text; playerScore: text; playerFlag: flag; playerAvatar: face; starPanel: stars }
        PlayersScript {
            leftSide: side; rightSide: side
            starOff: Item { objectName: "off" }
            starOn: Item { objectName: "on" }
            starProgress: Picture { objectName: "progress" }
        }
    })"));
    const PlayerPtr me = GameManager::playersManager->moi;
    // These 110 points fill two stars and a quarter of the third, and leave two empty.
    me->Exp = 110;
    header->SetPlayers(std::make_shared<Defi>("", 5), true);
    const QList<QQuickItem*> stars = header->leftSide->starPanel->childItems();
    QStringList kinds;
    for (const QQuickItem* star : stars)
        kinds.append(star->objectName());
    // A wrong list must stop the test here, because the next line reads the third star by index.
    ASSERT_EQ(kinds, QStringList({"on", "on", "progress", "off", "off"}));
    EXPECT_EQ(stars[2]->property("fillAmount"), 0.25);

    // The sprite is set after SetPlayers, so the header can learn of it from the event alone.
    me->avatarSprite = Sprite::packaged("art/avatars/5");
    GameManager::playersManager->DispatchEventAvatarChanged(me);
    EXPECT_EQ(header->leftSide->playerAvatar->sprite().id(), "art/avatars/5");
}

TEST_F(PlayerWidgets, TheOneStarFliesToItsTargetAndShrinks) {
    boot();
    // The animator is reduced to its functions: anim1 hands over to Anim2 at once, and anim3
    // records the landing.
    const QString qml = R"(AnimatorItem {
        id: root
        property bool playing: true
        property bool landed: false
        function anim0() {}
        function anim1() { script.Anim2() }
        function anim3() { landed = true }
        Picture { id: art }
        StarXpAnimatorScript { id: script; image: art; animator: root }
    })";
    const QQuickItem* star = create(qml);
    // A QPointer turns null when its item is destroyed, which shows that the second star removed
    // itself and left the first as the instance.
    const QPointer<QQuickItem> second = create(qml);
    driver->step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(star->isVisible());

    StarXpAnimatorScript::instance->Anim(create("Item { x: 300; y: 200 }"), Sprite::packaged("art/coin"));
    // After 0.1 seconds the star is about halfway, near 150 of 300, and by 0.25 seconds it has
    // arrived.
    driver->wait(0.1);
    EXPECT_NEAR(star->x(), 150, 30);
    driver->wait(0.15);
    EXPECT_NEAR(star->x(), 300, 2);
    EXPECT_NEAR(star->scale(), 0.2, 0.01);
    EXPECT_TRUE(star->property("landed").toBool());
}

} // namespace
