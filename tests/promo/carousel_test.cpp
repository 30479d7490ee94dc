/*
 * Drives the promotional carousel of a guest's lobby: which banners are built from a list, which
 * slide is in sight, how showings and taps are counted, and where a banner's JSON action leads.
 * Tests replace the server's list through build(), which returns only once the new banners are
 * built, or go through run(), which builds a single banner and taps it. Counters are emptied by
 * reading them, so where counts() is called decides which events it covers.
 */
#include "support/journey_test.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/storage/data_storage.h"
#include "model/match/match_manager.h"
#include "model/playlists/playlist.h"
#include "platform/time/clock.h"
#include "promo/carousel/banner_builder.h"
#include "promo/carousel/banner_manager.h"
#include "promo/carousel/promo_storage.h"

namespace {

class Carousel : public JourneyTest {
protected:
    Carousel() { loginAsGuest(); }

    BannerInfo remote(const QString& id, float seconds = 10, const QString& file = "images/promos/solo_en.png") const {
        return {.id = id,
                .url = server.url().mid(QString("http://").size()) + '/' + file,
                .actionType = int(ActionType::Browser),
                .actionString = "https://example.org/{lang}/" + id,
                .displayedDuration = seconds};
    }

    static BannerInfo internal(const QString& id, const QString& name, const QString& action = "{}") {
        return {id, BannerType::Internal, name, int(ActionType::Game), action, 10};
    }

    // Shows a list and returns its ids.
    QString build(const QList<BannerInfo>& list) {
        // The optional tells "not built yet" from "built, but empty"; with a plain list, a build
        // that keeps no banner would wait in vain.
        std::optional<QStringList> ids;
        // Listening starts before the list is set, so that a build which finishes within SetList()
        // is not missed.
        BannerBuilder::OnBannersBuilt.once(Owner::app(), [&](const QList<Banner>& banners) {
            ids.emplace();
            for (const Banner& banner : banners)
                ids->append(banner.id);
        });
        BannerBuilder::SetList(list);
        driver->until([&] { return ids.has_value(); });
        return ids->join(' ');
    }

    // A slide counts as in sight when its left edge is within 1 of the canvas edge; during a turn
    // none may be, which gives "between two". The id is the first word of the slide's object name.
    QString bannerInSight() {
        driver->render();
        for (const QQuickItem* slide : BannerManager::instance()->container->childItems())
            if (std::abs(canvasRect(slide).x()) < 1)
                return slide->objectName().section(' ', 0, 0);
        return "between two";
    }

    // With one banner in the list, the tap can only land on the one that carries the action. The
    // wait leaves time for a change of scene or for an address to open.
    void run(const QString& action) {
        build({internal("x", "music", action)});
        driver->tap("carousel");
        driver->wait(1);
    }

    // Reading also deletes, so two calls in a row give the counts and then "null". The date, in
    // UTC as in the counters, becomes "today" to keep the expected texts fixed.
    static QString counts(StorageType type) {
        const Json sent = PromoStorage::GetAndDelete(type).value_or(Json());
        return writeJson(sent).replace(Clock::utcNow().date().toString(Qt::ISODate), "today");
    }
};

} // namespace

TEST_F(Carousel, TurnsWrapsFollowsASwipeAndCountsWhatIsSeen) {
    EXPECT_EQ(bannerInSight(), "[solo]") << "the server's own list";
    build({remote("a", 2), remote("b", 3), remote("c", 1)});
    // Drops what was counted so far, including the server's own list.
    counts(StorageType::Seen);

    // The waits add up to 1.8, 2.4, 5.6 and 6.8 seconds. Banner a lasts until 2, b until 5 and c
    // until 6, after which the carousel wraps round to a.
    for (const auto& [seconds, banner] : {std::pair{1.8, "[a]"}, {0.6, "[b]"}, {3.2, "[c]"}, {1.2, "[a]"}}) {
        driver->wait(seconds);
        EXPECT_EQ(bannerInSight(), banner);
    }
    // A drag to the right goes back, from the first banner round to the last; a drag to the left
    // wraps forward again.
    for (const auto& [distance, banner] : {std::pair{120, "[c]"}, {-120, "[a]"}}) {
        driver->drag("carousel", QPointF(distance, 0));
        driver->wait(0.3);
        EXPECT_EQ(bannerInSight(), banner);
    }
    EXPECT_EQ(counts(StorageType::Seen), R"({"tab_promos":{"b":{"today":1},"c":{"today":3},"a":{"today":4}}})");
    EXPECT_EQ(counts(StorageType::Clicked), "null") << "a swipe is no tap";
}

TEST_F(Carousel, FaultyBannersAreLeftOutAndTheInternalOnesStepIn) {
    server.overlay("text.png", "no picture");
    // An internal banner with an unknown name and a remote one whose picture is not served drop
    // out singly; the rest keep their order.
    EXPECT_EQ(build({internal("i", "ranking"), internal("lost", "nameless"), remote("a"), remote("b", 5, "gone.png")}),
              "i a");
    // Here the good banner goes as well: b's file arrives but is no picture, and the internal
    // banners 0, 1 and 2 replace the whole list.
    EXPECT_EQ(build({remote("a"), remote("b", 5, "text.png")}), "0 1 2");
    inspect("internal_banner");
    // A server list is built as it is, even when none of its records is kept; an empty list changes nothing.
    build({remote("a")});
    EXPECT_EQ(build({internal("lost", "nameless")}), "");
    // A build that ends with no banners leaves the earlier slides in place, unlike an empty list
    // given to SetList(), which brings in the internal ones.
    EXPECT_EQ(bannerInSight(), "[a]");
    EXPECT_EQ(build({}), "0 1 2") << "no list at all is the internal banners";

    build({remote("a", 0), remote("b", -5)});
    driver->wait(5);
    EXPECT_EQ(bannerInSight(), "[a]") << "without a display time it takes the default one";
}

TEST_F(Carousel, DamagedCountersStartAgain) {
    const QString today = Clock::utcNow().date().toString(Qt::ISODate);
    // Text that does not parse and values of the wrong type count as nothing, so saving once gives
    // 1. A count stored as the string "3" is still read as a number, and gives 4.
    for (const auto& [stored, expected] : {std::pair<QString, int>{"[1", 1},
                                           {R"({"Seen": 4})", 1},
                                           {R"({"Seen": {"a": []}})", 1},
                                           {R"({"Seen": {"a": {")" + today + R"(": "3"}}})", 4}}) {
        DataStorage::SetString("Promo", stored, true);
        PromoStorage::Save(StorageType::Seen, "a", false);
        EXPECT_EQ(counts(StorageType::Seen), QString(R"({"tab_promos":{"a":{"today":%1}}})").arg(expected));
    }
}

TEST_F(Carousel, ActionsThatLeadNowhereLeaveTheScreenAsItIs) {
    for (const char* action :
         {"[]", R"({"scene": "Nowhere"})", R"({"scene": "Boot"})", R"({"scene": 3})", R"({"playlistTab": 3})",
          R"({"login": -1})", R"({"localizationTab": "two"})", R"({"game_type": []})", R"({"open_url": 5})"}) {
        // The action is refused when read, and then tapped as well, to show that a refused action
        // does no harm to the running game.
        EXPECT_FALSE(ActionManager::GetAction(ActionType::Game, action)) << action;
        run(action);
        EXPECT_EQ(driver->scene(), "Lobby");
    }
}

TEST_F(Carousel, ActionsOpenAddresses) {
    // The store has its own address, so open_url is ignored here; an unknown action such as
    // "dance" does not keep its open_url from opening.
    run(R"({"action": "open_appstore", "open_url": "https://unused.example"})");
    run(R"({"action": "dance", "open_url": "https://example.org/{lang}"})");
    run(R"({"action": "send_email"})");
    ASSERT_EQ(driver->opened().size(), 3);
    EXPECT_EQ(driver->opened()[0], "https://leitmotif.example/store/android?hl=en");
    EXPECT_EQ(driver->opened()[1], "https://example.org/en");
    EXPECT_TRUE(driver->opened()[2].startsWith("mailto:"));
}

TEST_F(Carousel, OnlyWebAndMailAddressesReachTheSystem) {
    // The scheme is compared without regard to case, so "HTTPS" passes and "JavaScript" does not.
    // An allowed scheme is not enough: "https:relative" names no host and is refused.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,x",
                            "leitmotif://success", "https:relative", "/etc/passwd", "HTTPS://example.org/ok"})
        run(QString(R"({"action": "dance", "open_url": "%1"})").arg(url));
    EXPECT_EQ(driver->opened(), QStringList{"HTTPS://example.org/ok"});
    EXPECT_TRUE(logged(R"(Refused to open an address of scheme "file")"));
    EXPECT_TRUE(logged(R"(Refused to open an address of scheme "javascript")"));
}

TEST_F(Carousel, ATapIsCountedAndReachesTheServerBeforeTheBrowserOpens) {
    Settings::setDebug(true);
    build({remote("a")});
    driver->tap("carousel");
    // The tap does not open the browser at once; the address is opened during the wait below.
    EXPECT_TRUE(driver->opened().isEmpty());
    driver->wait(1);
    EXPECT_EQ(driver->opened(), QStringList{"https://example.org/en/a"});

    const QString today = Clock::utcNow().date().toString(Qt::ISODate);
    EXPECT_TRUE(logged(R"("52":{"tab_promos":{"a":{")" + today + R"(":1}}})"));
    EXPECT_TRUE(logged("retour réussi"));
    EXPECT_FALSE(logged("Erreur de connexion"));
    // Sending takes the count out of storage, so it cannot go out a second time.
    EXPECT_EQ(counts(StorageType::Clicked), "null") << "sent at most once";
}

TEST_F(Carousel, ActionsLeadToEachPlaceInTheGame) {
    const struct {
        const char* action;
        const char* scene;
        // A tab that must then be selected, or an item that must be shown.
        const char* sign;
    } cases[] = {
        {R"({"playlistTab": 1})", "GameChoice", "seriesTab"},
        {R"({"scene": "GameChoice", "view": "favorites"})", "GameChoice", "favoritesTab"},
        {R"({"scene": "GameChoice", "view": "westerns"})", "GameChoice", "moviesTab"},
        {R"({"localizationTab": "1"})", "SettingsLanguage", "languagePanel"},
        {R"({"scene": "Music", "view": "lasts"})", "Music", "GoToFavoriteTracksTab"},
        {R"({"scene": "GeneralRanking", "view": "series"})", "GeneralRanking", "seriesTab"},
        {R"({"playlist_id": "unknown"})", "GameOpponent", "ChooseRandom"},
        {R"({"game_type": 4, "gametype": 2})", "AffinityChoice", "opponentRow"},
        {R"({"playlist": "epics", "scene": "Music"})", "GameOpponent", "ChooseRandom"},
        {R"({"login": 2})", "LoadingLogin", "ValidateRegistration"},
    };
    for (const auto& [action, scene, sign] : cases) {
        SCOPED_TRACE(action);
        run(action);
        driver->until(sign);
        EXPECT_EQ(driver->scene(), scene);
        // An item without an isOn property gives an invalid QVariant, which differs from false, so
        // this fails only for a tab that is there but not selected.
        EXPECT_NE(driver->item(sign)->property("isOn"), QVariant(false));
    }
    ASSERT_TRUE(MatchManager::instance()->playlist);
    // Left by the "epics" case, where the playlist won over the scene named beside it; the login
    // case after it does not clear the choice.
    EXPECT_EQ(MatchManager::instance()->playlist->code, "epics");
}
