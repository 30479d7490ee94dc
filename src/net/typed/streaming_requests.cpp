/*
 * Keeps the music service of MovieMusicManager in step with the account link: one request sets it
 * from the answer, the other clears it after a successful unlinking.
 */
#include "net/typed/streaming_requests.h"

#include "core/log/log.h"
#include "model/catalogue/movie_music_manager.h"

void ServerRequestDeezerConnected::readPayload(const Json& payload) {
    const Json* connexion = field(payload, "connexion");
    if (!connexion)
        return;
    // A value that is no number gives an empty optional, which equals no int, so it counts as not
    // linked.
    const bool linked = intOf(*connexion) == int(ServiceAuthType::Authenticated);
    Log::Info("MovieMusic", "ServiceAuthType: " + textOf(*connexion));
    MovieMusicManager::setMusicService(linked ? MusicServiceType::Deezer : MusicServiceType::None);
    Log::Info("MovieMusic", "MovieMusicManager.musicService: {0}", linked ? "Deezer" : "None");
}

void ServerRequestDeezerDesynchronise::ReceiveServerResponse(const Json& envelope) {
    Log::Info("ServerRequestDeezerDesynchronise ReceiveServerResponse");
    const int error = errorIn(envelope);
    // On an error the service stays as it was; listeners are told either way.
    if (error == 0)
        MovieMusicManager::setMusicService(MusicServiceType::None);
    OnServerResponseReceived.raise(error);
}
