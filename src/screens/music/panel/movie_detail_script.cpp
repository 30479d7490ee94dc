/*
 * Drives the library's track panel, from the tap that opens it to the like, share and sign-in
 * buttons. `open` stores the records, draws them and slides in; `close` slides out and announces
 * it, and the library follows both through static events. Posters and excerpts arrive by events
 * that concern any track, so `shows` and `awaitsExcerptOf` filter them against the one on show.
 */
#include "screens/music/panel/movie_detail_script.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "net/connexions.h"
#include "net/facebook/ks_facebook.h"
#include "net/typed/music_requests.h"
#include "screens/music/library/music_script.h"

void MovieDetailScript::onEnable() {
    TrackPanelScript::onEnable();
    listen(MusicScript::OnViewChanged, [this] { Close(); });
    listen(MusicScript::OnItemClicked, &MovieDetailScript::open);
    listen(Music::OnPosterLoaded, [this](const MusicPtr& music) {
        if (shows(music) && music->poster)
            view->setPicture(music->poster, music->posterUrl);
    });
    listen(Music::OnAudioLoaded, [this](const MusicPtr& music) {
        if (awaitsExcerptOf(music))
            play(music->audio);
    });
    listen(Music::OnAudioError, &MovieDetailScript::onAudioError);
}

void MovieDetailScript::open(MoviePtr movie, MusicPtr music) {
    _movie = std::move(movie);
    _music = std::move(music);
    // An open panel slides out first and then calls `open` again. The callback reads the members,
    // not copies, so it opens whichever track was stored last.
    if (isOpen())
        return close([this] { open(_movie, _music); });

    present(_music->id, {_movie->title, _music->title, _movie->year, _movie->copyright, _music->copyright,
                         _movie->directors, _movie->actors, _movie->composers, _movie->singers});
    // The return from the sign-in is over once the panel is back; left set, the flag would make
    // `returnsToTrack` reopen it on later visits.
    MusicScript::fromDeezer = false;
    view->setPicture(_music->poster, _music->posterUrl);
    drawLike();
    // Comes after any `OnClose` of the previous track, which made the library drop its requested
    // records; this restores them.
    OnDataChange.raise(_movie, _music);

    // A like left pending is applied when the slide ends, compared with the track's present state.
    slideIn([this] { applyPendingLike(_music->like); });
    OnOpen.raise(_music->id);
}

void MovieDetailScript::close(Action then) {
    view->progressTween->Stop();
    // Keeps `OnClose` and the statistics to one per opening, since a change of view calls this
    // with the panel shut too.
    if (!isOpen())
        return;
    slideOut(std::move(then));
    OnClose.raise();
    sendStatistics();
}

void MovieDetailScript::drawLike() {
    view->setLike(_music->like, _music->serviceSync == ServiceSyncType::Done);
}

bool MovieDetailScript::shows(const MusicPtr& music) const {
    return _music && _music->id == music->id;
}

// An excerpt that arrives after the panel changed track, or once playback is no longer loading, is
// ignored.
bool MovieDetailScript::awaitsExcerptOf(const MusicPtr& music) const {
    return shows(music) && view->playback() == Playback::Loading;
}

void MovieDetailScript::fetchExcerpt() {
    // Audio already held plays at once; otherwise the result comes through `OnAudioLoaded` or
    // `OnAudioError`.
    _music->audio ? play(_music->audio) : _music->LoadAudio();
}

void MovieDetailScript::onAudioError(const MusicPtr& music) {
    Log::Error("MovieMusic", "Erreur chargement musique " + music->title);
    if (awaitsExcerptOf(music))
        view->setPlayback(Playback::Stopped);
}

void MovieDetailScript::Like(bool like) {
    // Held for the answer, which may come when `_music` is already another track; it also keeps
    // alive the record whose fields are passed by address.
    const MusicPtr music = _music;
    const auto request = Connexions::GetServerRequest<ServerRequestMusicLike>();
    request->Prepare(music->id, like);
    sendLike(request, {music, &music->like, &music->onDeezer, &music->serviceSync}, like, [this, music] {
        drawLike();
        OnLikeChange.raise(music, music->like);
    });
}

void MovieDetailScript::OpenDeezerAuth() {
    // Static, so it outlasts this scene and tells `returnsToTrack` to open the panel again.
    MusicScript::fromDeezer = true;
    MovieMusicManager::OpenDeezerAuth();
}

void MovieDetailScript::Share() {
    GameManager::facebook->ShareMovieMusic(*_movie, *_music, beginShare());
}

void MovieDetailScript::OpenURLSchedule() {
    openSchedules(_movie->id, _movie->title);
}
