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
    for (const DefiPtr& defi : {players.DefiPrecedent, players.DefiEnCours}) {
        const QuestionPtr question = defi ? defi->getQuestion(nuq) : nullptr;
        if (question && question->IdFilm == idfilm && question->AfficheSprite)
            return question->AfficheSprite;
    }
    return {};
}

Json prepareMovie(const QString& musicId, const QString& movieId) {
    return {{"id_film", movieId}, {"id_musique", musicId}};
}

void receiveMovie(const Json& envelope, const QString& movieId, const QString& musicId) {
    const int code = subRequestError(envelope, Connexions::REQUEST_MOVIE_ID);
    if (const Json* detail = member(envelope, "rep13"); detail && detail->is_object()) {
        if (const MoviePtr movie = MovieMusicManager::movies.value(movieId))
            movie->AddDetailFromJSON(*detail);
        if (const MusicPtr music = MovieMusicManager::musics.value(musicId))
            music->AddDetailFromJSON(*detail);
    }
    Connexions::OnMovieReceived.raise(code);
}

Json CnxDemandePlaylistFavorite(const QString& idPlaylist, bool jaime) {
    return {{"id_playlist", idPlaylist}, {"jaime", flagText(jaime)}};
}

} // namespace

void Connexions::CnxJaime(const QString& idMusique, bool jaime) {
    send("CnxJaime", {{"12", {{"id_musique", idMusique}, {"jaime", flagText(jaime)}}}}, retourJaime);
}

void Connexions::CnxFavoris(const QString& codeJoueur) {
    send("CnxFavoris", {{"27", {{"code_joueur", codeJoueur}}}}, retourFavoris);
}

void Connexions::CnxFicheFilm(const QString& idFilm, const QString& idMusique, int nuq) {
    // The arguments may be fields of the sheet that is being replaced.
    Json batch{{"13", prepareMovie(idMusique, idFilm)}};
    GameManager::playersManager->FicheDuFilm =
        std::make_shared<FicheFilm>(idFilm, idMusique, trouveAffiche(idFilm, nuq));
    send("CnxFicheFilm", std::move(batch), retourFicheFilm);
}

void Connexions::RequestMovie(const QString& musicId, const QString& movieId) {
    send("RequestMovie", {{std::to_string(REQUEST_MOVIE_ID), prepareMovie(musicId, movieId)}},
         [=](const Json& envelope) { receiveMovie(envelope, movieId, musicId); });
}

void Connexions::CnxPlaylists() {
    Log::Info("Playlists", "Requesting playlists");
    send("CnxPlaylists", {{"69", noParameters()}}, retourPlaylists);
}

void Connexions::CnxPlaylistFavorite(const QString& idPlaylist, bool jaime) {
    send("CnxPlaylistFavorite", {{"47", CnxDemandePlaylistFavorite(idPlaylist, jaime)}}, retourPlaylistFavorite);
}

void Connexions::CnxPlaylistFavorite(const PlaylistLikes& listepl) {
    std::vector<Json> entries;
    for (const auto& [code, liked] : listepl)
        entries.push_back(CnxDemandePlaylistFavorite(code, liked));
    send("CnxPlaylistFavorite", {{"47", {{"tab_pl", numbered(entries)}}}}, retourPlaylistFavorite);
}
