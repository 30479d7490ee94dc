/*
 * Links the rows to the catalogue and to the track panel. `fillRow` draws a track and registers
 * its row in `_uiDict`, through which later posters and likes find it. A tap raises
 * `OnItemClicked` at once when the records are complete, or after `onMovieReceived` otherwise. The
 * panel answers with its own events, which switch the toolbars, lock or free the rows and keep the
 * requested track up to date.
 */
#include "screens/music/library/music_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/ui/loader/loader_manager.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "net/connexions.h"
#include "platform/scene/objects.h"
#include "screens/music/panel/movie_detail_script.h"

void MusicScript::listenToTracks() {
    listen(Connexions::OnMovieReceived, &MusicScript::onMovieReceived);
    listen(Music::OnPosterLoaded, [this](const MusicPtr& music) {
        // A track whose row is not made yet has no entry; `fillRow` will read the poster from the
        // record instead.
        if (auto* row = _uiDict.value(music->id))
            row->setPicture(music->posterUrl, music->poster);
    });
    listen(Music::OnPosterError, [](const MusicPtr& music) {
        Log::Info("MovieMusic", "Impossible de récupérer l'affiche de " + music->title);
    });
    listen(MovieDetailScript::OnOpen, [this](const QString& musicId) {
        // Kept apart from `_musicRequested`, which is reset on closing, so that `setRowsUsable`
        // can still find the row.
        _previousMusicId = musicId;
        showDetailToolbar(true);
        setRowsUsable(false);
    });
    listen(MovieDetailScript::OnClose, [this] {
        showDetailToolbar(false);
        setRowsUsable(true);
        _musicRequested.reset();
        _movieRequested.reset();
    });
    // A second tap closes the panel before it opens it again.
    listen(MovieDetailScript::OnDataChange, [](const MoviePtr& movie, const MusicPtr& music) {
        _movieRequested = movie;
        _musicRequested = music;
    });
    listen(MovieDetailScript::OnLikeChange, &MusicScript::onLikeChange);
}

void MusicScript::fillRow(QQuickItem* object, int index) {
    const MusicPtr music = _tracks.at(index);
    const MoviePtr movie = MovieMusicManager::movies.value(music->movieId);
    auto* row = getComponent<MusicPanelBehaviour>(object);
    // Registered before `LoadPoster` below, whose result reaches the row only through this entry.
    _uiDict.insert(music->id, row);

    row->setLike(music->like, music->serviceSync);
    row->setTitles(music->title, movie->title);
    row->setServices(movie->links, movie->id, music->id);
    row->setPicture(music->posterUrl, music->poster);
    row->setOpenAction([this, movie, music](LikeType pending) { onRowTapped(movie, music, pending); });
    if (!music->poster)
        music->LoadPoster();
}

void MusicScript::onRowTapped(const MoviePtr& movie, const MusicPtr& music, LikeType pending) {
    // Written on every tap, even with None, so a like left from an earlier tap can't pass to this
    // track.
    MovieMusicManager::forceLike = pending;
    _movieRequested = movie;
    _musicRequested = music;
    if (movie->complete && music->complete)
        return OnItemClicked.raise(movie, music);

    transparentPanel->setVisible(true);
    LoaderManager::Play();
    GameManager::cnx->RequestMovie(music->id, movie->id);
}

void MusicScript::onMovieReceived(int code) {
    setLoading(false);
    if (code != 0)
        GameManager::instance()->OpenErrorPopup(code);
    else if (_musicRequested)
        OnItemClicked.raise(MoviePtr(_movieRequested), MusicPtr(_musicRequested));
}

// True only when both records are held and there is a reason to reopen: a like still pending, or a
// departure for the partner's sign-in.
bool MusicScript::returnsToTrack() {
    return _musicRequested && _movieRequested && (MovieMusicManager::forceLike != LikeType::None || fromDeezer);
}

void MusicScript::showDetailToolbar(bool shown) {
    detailToolbar->setVisible(shown);
    listToolbar->setVisible(!shown);
    mandatoryText->setVisible(!shown && Settings::Audio::Streaming::iTunesEnabled());
}

// Switches the main button of the panel's own track only, but the store buttons of every
// registered row. After a change of view the id may be unknown, and then no main button changes.
void MusicScript::setRowsUsable(bool usable) {
    if (auto* row = _uiDict.value(_previousMusicId))
        row->mainButton->setInteractable(usable);
    for (auto* row : std::as_const(_uiDict))
        row->setStoresUsable(usable);
}

void MusicScript::onLikeChange(const MusicPtr& music, bool like) {
    QStringList& favorites = MovieMusicManager::favoriteMusicIds;
    // Removing first keeps the id unique. With favourites A and B, liking C gives C, A, B when
    // `sortTracks` is set, and A, B, C otherwise.
    favorites.removeAll(music->id);
    if (like)
        favorites.insert(Settings::Music::sortTracks ? 0 : favorites.size(), music->id);

    // A listed track without a row needs nothing, as `fillRow` will read its like later. Only a
    // track outside the current list reloads the scene.
    if (auto* row = _uiDict.value(music->id))
        row->setLike(like, music->serviceSync);
    else if (!_tracks.contains(music))
        Scenes::Load("Music", true);
}
