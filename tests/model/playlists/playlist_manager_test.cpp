/*
 * Checks how a server answer becomes playlists with icons, and when that list counts as outdated.
 * fill() hands JSON straight to PlaylistServer::HandleResponse, so no list request is made; icons
 * still come from the scripted peer. OnLoadComplete is raised once the icons have arrived or
 * failed, and the fixture counts it in completions.
 */
#include "core/config/settings.h"
#include "core/l10n/language_manager.h"
#include "model/playlists/playlist_manager.h"
#include "model/playlists/playlist_server.h"
#include "support/model_test.h"

namespace {

class PlaylistManagerTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        playlists().Init();
        PlaylistManager::OnLoadComplete.add(recording, [this] { ++completions; });
    }

    static PlaylistManager& playlists() { return *PlaylistManager::instance(); }
    static void fill(const char* list) { PlaylistServer::HandleResponse({{"tab_codes_pl", Json::parse(list)}}); }
    static QString iconPath(const QString& code) {
        return QUrl(Settings::fileServerUrl() + "images/playlists/" + code + ".png").path();
    }

    int completions = 0;
};

TEST_F(PlaylistManagerTest, ReadsTheListWithItsDefaultsAndSkipsWhatItCannotUse) {
    peer.allow(iconPath("a"), picture(4));
    peer.allow(iconPath("b"), picture(4));
    // The server's short values are translated: ope gives Event, avenir Coming, and B's series
    // gives Movie. The closed c is known but not available, the second a does not replace the
    // first, and entries without a title or a code are dropped.
    fill(R"([{"code": "a", "lib": "A", "famille": "f", "favori": "1", "ordre": "3", "expj": "50", "cat": "ope",
              "etat": "avenir"},
             {"code": "b", "lib": "B", "ordre": "abc", "cat": "series"}, {"code": "c", "lib": "C", "etat": "ferme"},
             {"code": "a", "lib": "Again"}, {"code": "untitled"}, {"lib": "No code"}, 5])");
    playlists().lastPlaylistCode = "b";

    QStringList available;
    for (const PlaylistPtr& playlist : playlists().availablePlaylists())
        available << playlist->ToString();
    EXPECT_THAT(available, testing::ElementsAre("[Event] A (f 3) <Coming>", "[Movie] B {Last}"));
    EXPECT_TRUE(playlists().Exists("c"));
    EXPECT_EQ(playlists().GetUserInfo("a")->xp, 50);
    EXPECT_TRUE(playlists().GetUserInfo("a")->like);
    EXPECT_FALSE(playlists().GetUserInfo("b")->like);

    playlists().SetUserXP("untitled", 1);
    playlists().SetUserLike("untitled", true);
    EXPECT_FALSE(playlists().GetUserInfo("untitled"));

    // An answer without the list is ignored and a malformed one throws; both leave the earlier
    // playlists in place.
    PlaylistServer::HandleResponse({{"other", 1}});
    EXPECT_ANY_THROW(fill(R"("no list")"));
    EXPECT_TRUE(playlists().Exists("a"));
}

TEST_F(PlaylistManagerTest, TheListIsCompleteEvenWhenAnIconFails) {
    peer.expect(iconPath("a"), picture(4));
    peer.allow(iconPath("b"), Reply::failure(404));
    fill(R"([{"code": "a", "lib": "A"}, {"code": "b", "lib": "B", "cat": "tv"}])");
    EXPECT_EQ(completions, 0);
    driver->wait(3);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(playlists().Item("a")->icon().size(), QSize(4, 4));
    EXPECT_TRUE(playlists().Item("b")->icon());
    EXPECT_EQ(playlists().Item("b")->icon(), playlists().GetDefaultIcon(CategoryType::Serie));

    fill(R"([{"code": "closed", "lib": "C", "etat": "ferme"}])");
    // This list completes inside fill() itself: there is no download to wait for, yet the closed
    // playlist has an icon.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(playlists().Item("closed")->icon());
}

TEST_F(PlaylistManagerTest, TheListGoesStaleAfterItsDelayOrALanguageChange) {
    playlists().testReload = true;
    fill("[]");
    driver->wait(6);
    fill("[]");
    driver->wait(6);
    // Twelve seconds have passed since the first fill but six since the second; after five more,
    // eleven in all, the list is stale.
    EXPECT_FALSE(playlists().reload) << "a fill restarts the timer";
    driver->wait(5);
    EXPECT_TRUE(playlists().reload);

    fill("[]");
    EXPECT_FALSE(playlists().reload);
    LanguageManager::OnLanguageChanged.raise("FR");
    EXPECT_TRUE(playlists().reload);
}

} // namespace
