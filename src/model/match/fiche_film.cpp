/*
 * Fills a movie sheet and finds its poster. The constructor takes the first poster at hand or
 * falls back to a placeholder. In the latter case, SetStreamingRelatedData() starts the download
 * once an address arrives, and playersManager announces the new picture.
 */
#include "model/match/fiche_film.h"

#include "core/app/game_manager.h"
#include "model/catalogue/music.h"
#include "model/json_fields.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"

FicheFilm::FicheFilm(QString idFilm, QString idMusique, const Sprite& knownPoster)
    : Id(std::move(idFilm)), IdMusique(std::move(idMusique)) {
    // Calling an empty std::function would throw.
    if (posterKeptAcrossSignIn)
        Affiche = posterKeptAcrossSignIn();
    if (!Affiche)
        Affiche = knownPoster;
    // Noted before the placeholder is set, after which Affiche no longer tells whether a real
    // poster was found.
    _awaitsPoster = !Affiche;
    if (_awaitsPoster)
        Affiche = sharedSprite(&ResourcesManager::AfficheFilmVide);
}

void FicheFilm::addLien(const QString& url, const QString& fournisseur, const QString& type) {
    Liens.append({url, fournisseur, type});
    // Accumulates, so a later link to another provider doesn't clear the flag.
    onDeezer |= fournisseur.toInt() == int(ProviderType::Deezer);
}

void FicheFilm::SetServiceSync(const QString& word) {
    serviceSync = Music::syncTypes.value(word);
}

void FicheFilm::SetStreamingRelatedData(const Json& record) {
    readTextField(record, "url_musique", musicUrl);
    readTextField(record, "url_affiche", posterUrl);
    if (_awaitsPoster)
        setAffiche();
}

void FicheFilm::setAffiche() {
    // Neither value is an address. The sheet goes on waiting, so a later record can still supply
    // one.
    if (posterUrl.isEmpty() || posterUrl == "-1")
        return;
    // Cleared before the picture arrives, so another record meanwhile doesn't start a second
    // download.
    _awaitsPoster = false;
    // The sheet must already be owned by a shared_ptr, or shared_from_this() throws. The captured
    // pointer keeps it alive for the callback.
    GameManager::cnx->LoadPictureURL(posterUrl, [self = shared_from_this()](const Sprite& poster) {
        // A failed download leaves the current picture in place.
        if (!poster)
            return;
        self->Affiche = poster;
        GameManager::playersManager->DispatchEventAfficheFilmChanged(self);
    });
}
