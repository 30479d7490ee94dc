/*
 * Checks how the game moves between scenes, and a few services that start-up and navigation lean
 * on. The Hub tests boot a whole game and step the driver so that a requested load takes place
 * before they look at the scene. The last two tests need no game and call their class directly.
 */
#include "support/game_test.h"

#include "core/app/camera_manager.h"
#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/app/service_locator.h"
#include "model/catalogue/movie_link.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "model/playlists/playlist_manager.h"
#include "platform/scene/scene_manager.h"

using Hub = GameTest;

TEST_F(Hub, TheBackStackFollowsItsRules) {
    boot();
    // Each pair is a scene to load and the stack expected afterwards. The current scene and an
    // unknown one change nothing. Loading the scene just below the top goes back to it, as with
    // the second Music; one deeper down, like the second GameOpponent, is pushed again. Lobby
    // empties the stack down to itself.
    const std::pair<const char*, const char*> steps[] = {
        {"Lobby", "Lobby"},
        {"GameOpponent", "Lobby GameOpponent"},
        {"GameChoice", "Lobby GameOpponent GameChoice"},
        {"GameChoice", "Lobby GameOpponent GameChoice"},
        {"Nowhere", "Lobby GameOpponent GameChoice"},
        {"Music", "Lobby GameOpponent GameChoice Music"},
        {"GameOpponent", "Lobby GameOpponent GameChoice Music GameOpponent"},
        {"Music", "Lobby GameOpponent GameChoice Music"},
        {"Lobby", "Lobby"},
    };
    for (const auto& [scene, stack] : steps) {
        Scenes::Load(scene);
        driver->step();
        EXPECT_EQ(Scenes::history().join(' '), stack);
        EXPECT_EQ(driver->scene(), Scenes::history().last());
    }
    EXPECT_EQ(Scenes::previousSceneName, "Music");

    // With Lobby alone on the stack there is nothing to go back to, and loading it again starts
    // nothing. Reload() is what loads the current scene anew.
    Scenes::GoBack();
    Scenes::Load("Lobby");
    EXPECT_FALSE(SceneManager::isLoading());
    Scenes::Reload();
    EXPECT_TRUE(SceneManager::isLoading());

    // Three scenes in turn make the stack grow at each load, where two would go back and forth.
    // Lobby and 11 loads exceed the limit, and the oldest entries drop out first.
    for (int i = 0; i < 11; ++i)
        Scenes::Load(std::array{"Music", "GameChoice", "GameQuiz"}[i % 3]);
    EXPECT_EQ(Scenes::history().size(), Scenes::SCENES_MAX);
    EXPECT_EQ(Scenes::history().first(), "GameChoice");
}

TEST_F(Hub, TheFirstSceneIsTheStartPlaylistThenTheSummaryThenTheLobby) {
    boot();
    const auto playlist = std::make_shared<Playlist>("epics", "Epics");
    PlaylistManager::instance()->Add(playlist, 0, false);
    GameManager::playersManager->InfosPeriodePrecedente.emplace();

    // A known playlist comes first, an unknown code falls through to the summary, and with neither
    // a code nor leave for the summary the lobby opens.
    for (const auto& [code, summaryAllowed, scene] : {std::tuple{"epics", true, "GameOpponent"},
                                                      {"unknown", true, "GameTournamentResults"},
                                                      {"", false, "Lobby"}}) {
        PlaylistManager::urlPlaylistId = code;
        GameManager::instance()->FirstGoToScene(summaryAllowed);
        driver->step();
        EXPECT_EQ(driver->scene(), scene);
        // The code is used up even when no playlist matches it, so it cannot steer a later start.
        EXPECT_EQ(PlaylistManager::urlPlaylistId, "");
    }
}

TEST_F(Hub, AStoreLinkCarriesTheTokenToTheBrowserButNotToTheLog) {
    options.debug = true;
    boot();
    GameManager::playersManager->setToken("s3cret");
    GameManager::instance()->openLink("123", LinkType::Music, ProviderType::Deezer);
    driver->wait(0.15);
    EXPECT_EQ(driver->opened().join(' '),
              options.server + "/consulte_lien.php?code=123&type=1&store=4&token=s3cret&langue=en&pays=");
    EXPECT_FALSE(logged("s3cret"));
}

TEST(ServiceLocator, RefusesATwinAndReplacesByInterface) {
    // An interface local to the test cannot collide with the registration of a real service.
    struct IJukebox : IService {};
    const auto first = std::make_shared<IJukebox>();
    const auto second = std::make_shared<IJukebox>();
    EXPECT_THROW(ServiceLocator::Replace(first), ServiceLocator::ServiceIsNotProvidedException);
    ServiceLocator::Provide(first);
    EXPECT_THROW(ServiceLocator::Provide(first), ServiceLocator::ServiceIsAlreadyProvidedException);
    ServiceLocator::Replace(second);
    EXPECT_EQ(ServiceLocator::Get<IJukebox>(), second);
    ServiceLocator::Release<IJukebox>();
    EXPECT_THROW(ServiceLocator::Get<IJukebox>(), ServiceLocator::ServiceIsNotProvidedException);
}

TEST(CameraManager, StepsByPowersOfTwoWhenThatFits) {
    // 2560x1440 halves to 1280x720 and 540x360 doubles to 1080x720, both within the two limits.
    // 1920x1080 halves to 960x540, which is too small, so it gets the 16:9 limit; 800x600 gets the
    // 4:3 one. An empty screen gets the first limit.
    const std::pair<QSizeF, QSizeF> cases[] = {{{2560, 1440}, {1280, 720}},
                                               {{1920, 1080}, {1280, 720}},
                                               {{800, 600}, {960, 720}},
                                               {{540, 360}, {1080, 720}},
                                               {{0, 0}, {960, 720}}};
    for (const auto& [screen, design] : cases)
        EXPECT_EQ(CameraManager::designSize(screen, {960, 720}, {1280, 720}), design) << screen.width();
}
