/*
 * Changes the shared catalogue state and starts the Deezer sign-in, which reports a statistic
 * before it opens the partner scene.
 */
#include "model/catalogue/movie_music_manager.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/util/utils.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"
#include "net/typed/statistic_requests.h"

void MovieMusicManager::setMusicService(MusicServiceType service) {
    // Stores the new service before telling listeners, so they read the new value; setting the
    // same one again raises nothing.
    if (std::exchange(_musicService, service) != service)
        OnMusicServiceChanged.raise();
}

QString MovieMusicManager::deezerAuthUrl() {
    return Utils::BuildUrl(Settings::deezerAuthUrl(),
                           {{"token", GameManager::playersManager->Token()}, {"webview", "1"}});
}

void MovieMusicManager::OpenDeezerAuth() {
    GameManager::cnx->SendRequest(Connexions::GetServerRequest<ServerRequestDeezerAuthStats>());
    Scenes::Load("MusicPartner");
}

void MovieMusicManager::Clear() {
    // Objects still held elsewhere live on, but the next record with the same id makes a new one.
    movies.clear();
    musics.clear();
}
