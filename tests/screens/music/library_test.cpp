/*
 * Plays through the music library, its track panel, the partner sign-in, the match sheet and the
 * streaming button against a scripted server. A test queues the answers with peer, acts through
 * driver, then checks what is shown, what the server received and the static state of
 * MovieMusicManager. Answers must be queued before the step that sends the request. Most tests
 * start with open(), which fills the favourites and loads the scene.
 */
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "model/match/fiche_film.h"
#include "platform/scene/objects.h"
#include "platform/scene/scene_manager.h"
#include "screens/music/library/music_script.h"
#include "screens/music/panel/movie_sheet_script.h"
#include "support/online_test.h"
#include "support/paths.h"

#include <gmock/gmock.h>

namespace {

// The real library and track panels, with a server that says what the test needs.
class MusicLibrary : public OnlineTest {
protected:
    void SetUp() override {
        boot();
        logIn();
        SceneManager::add("Music", QUrl("qrc:/qt/qml/Leitmotif/screens/music/library/MusicScene.qml"));
        peer.allow("/affiches/*", Reply::failure(404));
        // The names are separated unevenly, and the panel test expects them as "Ann, Bob" once the
        // list is limited to two.
        peer.allow("13", Reply::json({{"rep13", {{"annee", "1950"}, {"acteurs", "Ann, Bob,Cy"}}}}));
    }

    // Everything follows from the id: track 1 has film 91, "Tune 1" and "Tom & Jerry #1". The
    // links are deliberately out of display order, since the panel test expects those of type 1
    // before that of type 2, and store 1 before store 4.
    static Json track(int id) {
        const QString number = QString::number(id);
        return {{"id_musique", number},
                {"lib_musique", "Tune " + number},
                {"id_film", "9" + number},
                {"lib_film", "Tom & Jerry #" + number},
                {"url_affiche", "-1"},
                {"tab_liens", Json::array({{{"id_fournisseur", "4"}, {"type", "1"}},
                                           {{"id_fournisseur", "1"}, {"type", "2"}},
                                           {{"id_fournisseur", "1"}, {"type", "1"}}})}};
    }

    static Json tracks(int count) {
        Json list = Json::array();
        for (int id = 1; id <= count; ++id)
            list.push_back(track(id));
        return list;
    }

    // The answer to 27 is queued first because loading the scene asks for it. With fresh set to
    // false the scene comes back as it was left, on the same page.
    void open(const Json& favorites, bool fresh = true) {
        peer.expect("27", Reply::json({{"rep27", {{"tab_jaime", favorites}}}}));
        MusicScript::resetScene = fresh;
        Scenes::Load("Music", true);
        driver->wait(1);
    }

    void tapAndWait(const QString& name, int index = 0, double seconds = 1) {
        driver->tap(name, index);
        driver->wait(seconds);
    }

    // A negative distance drags to the left, towards the next page.
    void swipe(double distance) {
        driver->drag("scrollView", {distance, 0});
        driver->wait(0.5);
    }

    static QByteArray excerpt() { return readFile(mediaPath("served/tunes/joy.mp3")); }
    static bool playing() { return AudioManager::instance()->IsPlayingMusic(); }
};

} // namespace

TEST_F(MusicLibrary, TurnsPagesByBubbleAndBySwipeAndComesBackToTheSamePage) {
    // With 10 tracks on a page, 21 tracks make pages of 10, 10 and 1.
    Settings::Music::tracksPerPage = 10;
    open(tracks(21));
    EXPECT_EQ(driver->count("mainButton"), 10);

    // The distances are swiped in turn from the first page: 200 finds no page before it, -30 is
    // too short to turn, -60 turns to the second page and 60 comes back.
    for (const auto& [distance, first] :
         {std::pair{200, "TUNE 1"}, {-30, "TUNE 1"}, {-60, "TUNE 11"}, {60, "TUNE 1"}}) {
        swipe(distance);
        EXPECT_EQ(driver->text("musicTitle"), first) << distance;
    }
    tapAndWait("bubble", 2);
    EXPECT_EQ(driver->count("mainButton"), 1);

    open(tracks(21), false);
    EXPECT_EQ(driver->text("musicTitle"), "TUNE 21");
    // The third page was in view, but 12 tracks fill just two, so the library falls back to the
    // last page, which begins with track 11.
    open(tracks(12), false);
    EXPECT_EQ(driver->text("musicTitle"), "TUNE 11") << "the list has shrunk";
    open(Json::array(), false);
    EXPECT_TRUE(driver->shows("noTracksPanel"));
    EXPECT_FALSE(driver->shows("bubble"));
}

TEST_F(MusicLibrary, ALargeLibraryIsBuiltOverSeveralFramesWithThePageInSightFirst) {
    // The scene is loaded here without open(), whose wait of a second would let the rows be built
    // before they could be counted.
    peer.expect("27", Reply::json({{"rep27", {{"tab_jaime", tracks(500)}}}}));
    Scenes::Load("Music");
    driver->until("mainButton");
    QQuickItem* strip = driver->item("scrollView");
    // A page holds 25 rows here, so fewer than 25 means that the first button appears before even
    // one page is complete.
    EXPECT_LT(strip->findChildren<MusicPanelBehaviour*>().size(), 25);

    driver->wait(0.2);
    const auto pages = strip->findChildren<MusicPageBehaviour*>();
    // 500 tracks at 25 a page make 20 pages. The assertion also guards the index used on the next
    // line.
    ASSERT_EQ(pages.size(), 20);
    EXPECT_GE(pages[1]->rowsParent->childItems().size(), 8) << "the next page's screenful comes before the rest";
    driver->wait(1.5);
    for (MusicPanelBehaviour* row : strip->findChildren<MusicPanelBehaviour*>())
        EXPECT_FALSE(row->preparePicture()) << "the next page's pictures are rendered before it slides in";

    tapAndWait("bubble", 19, 0.4);
    // The last bubble leads to the twentieth page, which starts after 19 pages of 25, at track
    // 476.
    EXPECT_EQ(driver->text("musicTitle"), "TUNE 476");
    EXPECT_EQ(driver->count("mainButton"), 25);
}

TEST_F(MusicLibrary, ReportsOnlyAPosterThatIsMissing) {
    Json list = tracks(3);
    // The first poster fails with 500 and the second with 404, while the third track keeps "-1" as
    // its address. Just the second is reported, with a type equal to the folder name in its
    // address.
    list[0]["url_affiche"] = peer.url() + "/broken.jpg";
    list[1]["url_affiche"] = peer.url() + "/Video/gone.jpg";
    peer.allow("/broken.jpg", Reply::failure(500));
    peer.allow("/Video/gone.jpg", Reply::failure(404));
    peer.expect("80");
    open(list);
    EXPECT_EQ(peer.last("80").batch()["80"], Json({{"id_musique", "2"}, {"type", "Video"}}));
}

TEST_F(MusicLibrary, PlaysAnExcerptAndReportsTheListensAtClose) {
    // The excerpt is cut to 3 seconds, so the wait of 3.1 below passes its end.
    Settings::Audio::movieDetailDuration = 3;
    open(tracks(1));
    tapAndWait("mainButton");
    peer.expect("/musiques/mp3_80/1.mp3", excerpt());
    driver->tap("PlayMusic");
    driver->until("pauseState");
    EXPECT_TRUE(playing());
    driver->wait(3.1);
    EXPECT_FALSE(playing()) << "the excerpt ends with the bar";

    // These taps start the excerpt, interrupt it after 0.3 seconds and start it again, so that it
    // is playing when the game is suspended. It must be silent afterwards.
    tapAndWait("PlayMusic", 0, 0.3);
    tapAndWait("PlayMusic");
    tapAndWait("PlayMusic");
    driver->suspend(1);
    EXPECT_FALSE(playing());

    // The listens are sent when the panel closes. With the first full play they make two, and
    // duree stays at 3 instead of adding up the separate times.
    peer.expect("23");
    tapAndWait("Close");
    EXPECT_EQ(peer.last("23").batch()["23"], Json({{"id_musique", "1"}, {"duree", 3}, {"nb_ecoutes", 2}}));
}

TEST_F(MusicLibrary, ThePanelListsPeopleAndLeadsToStoresAndSchedules) {
    Settings::Music::maxPeople = 2;
    open(tracks(1));
    tapAndWait("mainButton");
    EXPECT_EQ(driver->text("actorsText"), "Ann, Bob");
    EXPECT_FALSE(driver->shows("directorsPanel"));
    EXPECT_FALSE(driver->showsText("©"));

    ASSERT_EQ(driver->count("link"), 3);
    // The links of type 1 carry the track's id, 1, and the link of type 2 carries the film's id,
    // 91.
    for (int i = 0;
         const char* query : {"code=1&type=1&store=1&", "code=1&type=1&store=4&", "code=91&type=2&store=1&"}) {
        tapAndWait("link", i++, 0.2);
        EXPECT_THAT(driver->opened().last().toStdString(), testing::HasSubstr(query));
    }

    peer.expect("79");
    findObjectOfType<MovieActionDispatcher>()->OpenURLSchedule();
    exchange();
    // The film is "Tom & Jerry #1". Its ampersand and hash must be encoded, or they would end the
    // search text early.
    EXPECT_THAT(driver->opened().last().toStdString(),
                testing::EndsWith("#q=showtimes+cinema+Tom+%26+Jerry+%231&cns=1"));
}

TEST_F(MusicLibrary, ARefusedLikeIsUndoneAndAnAcceptedOneIsListedOnce) {
    open(tracks(2));
    // Track 2 is among the favourites already and comes again in the latest tracks. The accepted
    // like must leave it in the favourites once, ahead of track 1.
    peer.expect("68", Reply::json({{"rep68", {{"tab_musiques", Json::array({track(2)})}}}}));
    tapAndWait("GoToLastTracksTab");

    peer.expect("12", R"({"err12": 45})");
    tapAndWait("dislikeButton", 0, 2.5);
    EXPECT_TRUE(PopupManager::isOpen);
    // The refusal has put the like back to what it was before the tap.
    EXPECT_FALSE(MovieMusicManager::musics["2"]->like);
    tapAndWait("firstButton");

    peer.expect("12");
    tapAndWait("Like");
    EXPECT_TRUE(driver->showsText(translate("NotifsFavoritesTracksAdd")));
    EXPECT_EQ(MovieMusicManager::favoriteMusicIds, QStringList({"2", "1"}));
}

TEST_F(MusicLibrary, StaysUsableAfterEachUnreadableAnswer) {
    peer.expect("68", "<html>");
    MusicScript::resetScene = true;
    // Starting on the latest tracks makes 68 the first list to be asked for, so its failure is met
    // before any list has been shown.
    MusicScript::selectView = MusicScript::ViewType::LastTracks;
    Scenes::Load("Music");
    driver->wait(1.5);
    // The popup has to be dismissed after each failure before the next control can be tapped.
    tapAndWait("firstButton");

    peer.expect("27", Reply::json({{"rep27", {{"tab_jaime", tracks(1)}}}}));
    tapAndWait("GoToFavoriteTracksTab");
    peer.expect("13", "<html>");
    tapAndWait("likeButton", 0, 1.5);
    tapAndWait("firstButton");
    // A like that waits for the film details must be dropped when they fail, or it would be
    // applied to the next panel opened.
    EXPECT_EQ(MovieMusicManager::forceLike, LikeType::None);

    tapAndWait("mainButton");
    peer.expect("12", "<html>");
    tapAndWait("Like", 0, 1.5);
    tapAndWait("firstButton");
    // Track 1 came as a favourite, so the tap asked to remove it, and the unreadable answer
    // restores the like.
    EXPECT_TRUE(MovieMusicManager::musics["1"]->like);
    tapAndWait("Close");
    EXPECT_FALSE(driver->shows("Like"));
}

TEST_F(MusicLibrary, APendingLikeEndsWhenThePlayerGoesElsewhere) {
    SceneManager::add("Lobby", QUrl("qrc:/qt/qml/Leitmotif/screens/music/editorial/EditoTopLikeScene.qml"));
    open(tracks(1));
    // The details never arrive, which keeps the dislike pending in forceLike until the player goes
    // back.
    peer.expect("13", Reply::silence());
    tapAndWait("likeButton", 0, 0.2);
    ASSERT_EQ(MovieMusicManager::forceLike, LikeType::Dislike);
    tapAndWait("back", 0, 0.2);
    EXPECT_EQ(MovieMusicManager::forceLike, LikeType::None);
}

TEST_F(MusicLibrary, ALikePendingFromTheSignInSurvivesARefusedView) {
    SceneManager::add("MusicPartner", QUrl("qrc:/qt/qml/Leitmotif/screens/music/partner/MusicPartnerScene.qml"));
    peer.allow("/*", "<html></html>");
    open(tracks(1));
    tapAndWait("mainButton");
    Scenes::Load("MusicPartner");
    driver->until("webPage");
    // The pending like is set by hand here, in place of one asked for before the sign-in.
    MovieMusicManager::forceLike = LikeType::Like;

    peer.expect("27", R"({"err27": 3})");
    // Without this the return would start the library afresh instead of restoring it.
    MusicScript::resetScene = false;
    Scenes::GoBack();
    driver->wait(1);
    ASSERT_TRUE(PopupManager::isOpen);
    tapAndWait("firstButton");

    // The refused 27 showed no track to like, so the like has to wait for the next list that
    // arrives, and is then sent as 12 with jaime "1".
    peer.expect("68", Reply::json({{"rep68", {{"tab_musiques", Json::array({track(1)})}}}}));
    peer.expect("12");
    tapAndWait("GoToLastTracksTab", 0, 2);
    EXPECT_EQ(peer.last("12").batch().at("12").at("jaime"), "1");
}

TEST_F(MusicLibrary, TheSignInCanStillBeLeftAfterAnUnreadableAnswer) {
    SceneManager::add("MusicPartner", QUrl("qrc:/qt/qml/Leitmotif/screens/music/partner/MusicPartnerScene.qml"));
    peer.allow("/*", "<html></html>");
    open(tracks(1));
    Scenes::Load("MusicPartner");
    driver->until("webPage");

    // Leaving the sign-in asks 70 first. The unreadable answer keeps the player there, and the
    // second tap on back must ask again before the library returns and loads its favourites.
    peer.expect("70", "<html>");
    tapAndWait("back", 0, 1.5);
    tapAndWait("firstButton");
    peer.expect("70");
    peer.expect("27");
    tapAndWait("back");
    EXPECT_EQ(driver->scene(), "Music");
}

TEST_F(MusicLibrary, TheMatchSheetKeepsALateExcerptWithoutPlayingIt) {
    create("Item { width: 540; height: 960; Item { id: bar } MovieSheet { resultsToolbar: bar } }");
    auto* script = findObjectOfType<MovieSheetScript>();
    const auto first = std::make_shared<FicheFilm>("91", "1");
    first->musicUrl = peer.url() + "/1.mp3";
    peer.expect("/1.mp3", excerpt());

    script->SetSheet(first, {});
    script->Open();
    script->PlayMusic(true);
    // The sheet moves to another film while the first excerpt is still on its way. The excerpt
    // then arrives during the wait and must not start under the wrong film.
    script->SetSheet(std::make_shared<FicheFilm>("92", "2"), {});
    driver->wait(1);
    EXPECT_FALSE(playing());

    // Back on the first film, the excerpt plays at once with no further request expected, so the
    // late answer was kept.
    script->SetSheet(first, {});
    script->PlayMusic(true);
    EXPECT_TRUE(playing());
}

TEST_F(MusicLibrary, TheStreamingToggleShowsTheTruthAfterARefusedUnlink) {
    MovieMusicManager::musicServicesEnabled = {MusicServiceType::Deezer};
    MovieMusicManager::setMusicService(MusicServiceType::Deezer);
    create("StreamingButton { width: 500 }");

    // A refusal and an unreadable answer must both leave the button on, because the account is
    // still linked.
    for (const char* answer : {R"({"err71": 1})", "<html>"}) {
        peer.expect("71", answer);
        tapAndWait("streamingButton", 0, 1.5);
        EXPECT_TRUE(driver->shows("on")) << answer;
        tapAndWait("firstButton");
    }

    peer.expect("71");
    tapAndWait("streamingButton");
    EXPECT_TRUE(driver->shows("off"));
    EXPECT_FALSE(MovieMusicManager::deezerAuthenticated());
}
