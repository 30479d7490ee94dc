/*
 * Turns the answers of the music sub-requests into catalogue and editorial state. The list
 * requests build tracks through MusicBuilder and keep just the ids in MovieMusicManager. The like
 * request remembers its target in Prepare(), so that readPayload() knows where to apply the
 * answer.
 */
#include "net/typed/music_requests.h"

#include "core/util/utils.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "model/catalogue/music_builder.h"
#include "model/editorial/edito_handler.h"
#include "model/match/fiche_film.h"
#include "net/sub_requests.h"

namespace {

// A record that yields no track is skipped, and a repeated track keeps its first place: A, B, A
// gives A, B.
QStringList addToCatalogue(const Json& tracks, bool forceLike) {
    QStringList ids;
    for (const Json& record : Utils::GetListFromObject(tracks))
        if (const MusicPtr music = MusicBuilder::CreateFromJSON(record, forceLike))
            ids << music->id;
    ids.removeDuplicates();
    return ids;
}

} // namespace

void ServerRequestMusicLike::Prepare(const QString& trackId, bool liked, std::shared_ptr<FicheFilm> sheet) {
    _parameters = {{"id_musique", trackId}, {"jaime", flagText(liked)}};
    musicId = trackId;
    movieSheet = std::move(sheet);
}

void ServerRequestMusicLike::readPayload(const Json& payload) {
    const Json* synchro = field(payload, "synchro");
    if (!synchro)
        return;
    // The catalogue's track comes first; the sheet serves only when the catalogue lacks it. With
    // neither, the status is dropped.
    if (const MusicPtr music = MovieMusicManager::musics.value(musicId))
        music->SetServiceSync(textOf(*synchro));
    else if (movieSheet)
        movieSheet->SetServiceSync(textOf(*synchro));
}

void ServerRequestFavoriteTracks::readPayload(const Json& payload) {
    if (const Json* tracks = field(payload, "tab_jaime"))
        MovieMusicManager::favoriteMusicIds = addToCatalogue(*tracks, true);
}

void ServerRequestLastTracks::readPayload(const Json& payload) {
    if (const Json* tracks = field(payload, "tab_musiques"))
        MovieMusicManager::lastMusicIds = addToCatalogue(*tracks, false);
}

// Replaces the base flow: an error hides any payload, and a success without payload still reaches
// the handler, as an empty object.
void ServerRequestEditoTopLike::ReceiveServerResponse(const Json& envelope) {
    if (const int error = errorIn(envelope); error != 0)
        EditoHandler::onError(error);
    else if (const Json* payload = payloadIn(envelope))
        EditoHandler::setTopLike(*payload);
    else
        EditoHandler::setTopLike(Json::object());
}
