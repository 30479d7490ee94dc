/*
 * Posts the requests about films, music, favourites and playlists. Most answers go to shared
 * routers, while RequestMovie has its own reader, receiveMovie, which needs the ids of the request
 * to find the records to fill. CnxFicheFilm changes the model before anything is sent: building
 * its request installs a new sheet in PlayersManager.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "model/match/question.h"
#include "model/players/players_manager.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

// The poster that question `nuq` of the previous or the current match already holds for that film.
Sprite trouveAffiche(const QString& idfilm, int nuq) {
    const PlayersManager& players = *GameManager::playersManager;
    // The previous match is searched first, so its poster wins when both matches hold one. Either
    // match may be null.
    for (const DefiPtr& defi : {players.DefiPrecedent, players.DefiEnCours}) {
        const QuestionPtr question = defi ? defi->getQuestion(nuq) : nullptr;
        // `nuq` is only a position, and the two matches can have different films there, so the
        // film id must agree as well. A question without a loaded poster is passed over.
        if (question && question->IdFilm == idfilm && question->AfficheSprite)
            return question->AfficheSprite;
    }
    return {};
}

Json prepareMovie(const QString& musicId, const QString& movieId) {
    return {{"id_film", movieId}, {"id_musique", musicId}};
}

// Also makes the sheet that the answer will fill.
Json CnxDemandeFicheFilm(const QString& idFilm, const QString& idMusique, int nuq) {
    const auto sheet = std::make_shared<FicheFilm>(idFilm, idMusique, trouveAffiche(idFilm, nuq));
    // Replaces the sheet of the film shown before. This happens while the batch is being built, so
    // the sheet is there when the answer arrives.
    GameManager::playersManager->FicheDuFilm = sheet;
    return prepareMovie(sheet->IdMusique, sheet->Id);
}

void receiveMovie(const Json& envelope, const QString& movieId, const QString& musicId) {
    const int code = subRequestError(envelope, Connexions::REQUEST_MOVIE_ID);
    // An answer without this part, or with something other than an object in it, changes no
    // record; the event below is still raised with the code.
    if (const Json* detail = member(envelope, "rep13"); detail && detail->is_object()) {
        // An id that the catalogue does not hold yields a null pointer. Film and music are looked
        // up separately, so one can be filled without the other.
        if (const MoviePtr movie = MovieMusicManager::movies.value(movieId))
            movie->AddDetailFromJSON(*detail);
        if (const MusicPtr music = MovieMusicManager::musics.value(musicId))
            music->AddDetailFromJSON(*detail);
    }
    // Raised last, so listeners find the records already filled. They receive only the code, not
    // which film it concerns.
    Connexions::OnMovieReceived.raise(code);
}

Json CnxDemandePlaylistFavorite(const QString& idPlaylist, bool jaime) {
    return {{"id_playlist", idPlaylist}, {"jaime", flagText(jaime)}};
}

Json CnxDemandePlaylistFavorite(const PlaylistLikes& favoritePlaylists) {
    std::vector<Json> entries;
    // Each pair goes through the single-playlist builder, so both forms share one entry layout and
    // a change to it reaches both.
    for (const auto& [code, liked] : favoritePlaylists)
        entries.push_back(CnxDemandePlaylistFavorite(code, liked));
    return {{"tab_pl", numbered(entries)}};
}

Json CnxDemandeJaime(const QString& idMusique, bool jaime) {
    return {{"id_musique", idMusique}, {"jaime", flagText(jaime)}};
}

Json CnxDemandeFavoris(const QString& codeJoueur) {
    return {{"code_joueur", codeJoueur}};
}

} // namespace

void Connexions::CnxJaime(const QString& idMusique, bool jaime) {
    send("CnxJaime", {{"12", CnxDemandeJaime(idMusique, jaime)}}, retourJaime);
}

void Connexions::CnxFavoris(const QString& codeJoueur) {
    send("CnxFavoris", {{"27", CnxDemandeFavoris(codeJoueur)}}, retourFavoris);
}

void Connexions::CnxFicheFilm(const QString& idFilm, const QString& idMusique, int nuq) {
    send("CnxFicheFilm", {{"13", CnxDemandeFicheFilm(idFilm, idMusique, nuq)}}, retourFicheFilm);
}

void Connexions::RequestMovie(const QString& musicId, const QString& movieId) {
    // The lambda copies both ids: the answer comes after this method has returned, when references
    // to its arguments could dangle.
    send("RequestMovie", {{std::to_string(REQUEST_MOVIE_ID), prepareMovie(musicId, movieId)}},
         [=](const Json& envelope) { receiveMovie(envelope, movieId, musicId); });
}

void Connexions::CnxPlaylists() {
    Log::Info("Playlists", "Requesting playlists");
    send("CnxPlaylists", {{"69", CnxDemandePlaylists()}}, retourPlaylists);
}

void Connexions::CnxPlaylistFavorite(const QString& idPlaylist, bool jaime) {
    send("CnxPlaylistFavorite", {{"47", CnxDemandePlaylistFavorite(idPlaylist, jaime)}}, retourPlaylistFavorite);
}

void Connexions::CnxPlaylistFavorite(const PlaylistLikes& listepl) {
    // Same number, label and router as the single form; only the parameters differ, with the
    // entries wrapped in "tab_pl".
    send("CnxPlaylistFavorite", {{"47", CnxDemandePlaylistFavorite(listepl)}}, retourPlaylistFavorite);
}
