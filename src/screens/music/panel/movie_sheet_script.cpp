/*
 * Shows the film and track of a match's results in the shared panel. SetSheet() must come first,
 * since Open() does nothing without a sheet and the other actions read it directly. Excerpts are
 * cached by track id: fetchExcerpt() plays from the cache or starts a download, and onExcerpt()
 * stores what arrives. Likes are written straight into the sheet's own fields, from which
 * drawLike() redraws the hearts.
 */
#include "screens/music/panel/movie_sheet_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/match/defi.h"
#include "model/match/fiche_film.h"
#include "model/match/match_manager.h"
#include "model/match/question.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "net/facebook/ks_facebook.h"
#include "net/typed/music_requests.h"
#include "screens/match/results/game_results_script.h"

void MovieSheetScript::awake() {
    TrackPanelScript::awake();
    // The panel starts closed, so this brings up the results toolbar.
    showToolbar();
}

void MovieSheetScript::onEnable() {
    TrackPanelScript::onEnable();
    listen(GameManager::playersManager->OnAfficheFicheFilmChanged, &MovieSheetScript::onPosterChanged);
}

void MovieSheetScript::SetSheet(const FicheFilmPtr& sheet, const AudioClip& clip) {
    if (!sheet)
        return;
    _movieSheet = sheet;
    // A clip handed over here spares fetchExcerpt() the download. A null one must not replace an
    // entry already cached.
    if (clip)
        _movieMusics.insert(sheet->IdMusique, clip);
    present(sheet->IdMusique, {sheet->Titre, sheet->LibMusique, sheet->Annee, sheet->Copyright, sheet->CopyrightMusic,
                               sheet->Realisateurs, sheet->Acteurs, sheet->Compositeurs, sheet->Interpretes});
    setPicture(sheet->Affiche);
    drawLike();
    OnDataChange.raise(sheet);

    GameResultsScript::fromDeezer = false;
    GameResultsScript::posterBeforeDeezer = {};
    // May call Like(), which sends a request for _movieSheet and changes its flag, so it waits
    // until the sheet is in place and drawn.
    applyPendingLike(sheet->Jaime);
}

void MovieSheetScript::Open() {
    if (!_movieSheet)
        return;
    AudioManager::instance()->StopSound();
    view->progressTween->Stop();
    slideIn();
    // Has to follow slideIn(), which sets the open flag this reads.
    showToolbar();
    OnOpen.raise(_movieSheet->IdMusique);
}

void MovieSheetScript::Close() {
    // Clears the open flag at once, so the toolbars swap as the slide begins. It also stops the
    // bar, which credits the last seconds heard before sendStatistics() sends them.
    slideOut();
    showToolbar();
    OnClose.raise();
    sendStatistics();
}

void MovieSheetScript::showToolbar() {
    movieToolbar->setVisible(isOpen());
    resultsToolbar->setVisible(!isOpen());
}

void MovieSheetScript::setPicture(const Sprite& picture) {
    // The shared placeholder counts as no picture, so that the poster's address chooses the frame
    // and not the placeholder's shape.
    const bool empty = picture == sharedSprite(&ResourcesManager::AfficheFilmVide);
    view->setPicture(empty ? Sprite() : picture, _movieSheet->posterUrl);
}

void MovieSheetScript::drawLike() {
    view->setLike(_movieSheet->Jaime, _movieSheet->Jaime && MovieMusicManager::deezerServiceEnabled() &&
                                          _movieSheet->serviceSync == ServiceSyncType::Done);
}

void MovieSheetScript::onPosterChanged(const FicheFilmPtr& sheet) {
    const PlayersManager& players = *GameManager::playersManager;
    const DefiPtr defi = MatchManager::instance()->previousResults ? players.DefiPrecedent : players.DefiEnCours;
    // The sheet must be both the players manager's current one and the one on this panel;
    // otherwise another film's poster would land here.
    if (!defi || !sheet || sheet != players.FicheDuFilm || sheet != _movieSheet)
        return;
    const auto question = std::ranges::find(defi->Questions, sheet->Id, &Question::IdFilm);
    // The question's own picture goes before the sheet's poster. If no question has this film's
    // id, the panel keeps what it shows.
    if (question != defi->Questions.end())
        setPicture((*question)->AfficheSprite ? (*question)->AfficheSprite : sheet->Affiche);
}

void MovieSheetScript::fetchExcerpt() {
    const QString id = _movieSheet->IdMusique;
    if (const AudioClip clip = _movieMusics.value(id))
        return play(clip);
    // The download under way ends in onExcerpt(), which plays the clip if the panel is loading
    // then, so stopping and pressing play again sends no second request.
    if (_downloading.contains(id))
        return;

    _downloading.insert(id);
    // Without streaming the address ends in the id and the format: track 42 with the format "ogg"
    // gives "42.ogg".
    const QString url = Settings::Audio::streaming() ? _movieSheet->musicUrl
                                                     : Settings::fileServerUrl() + Settings::RepertoireMusiques() + id +
                                                           '.' + Settings::audioFormat;
    GameManager::cnx->LoadAudioURL(url, callback([this, id, url](const AudioClip& clip) { onExcerpt(id, url, clip); }));
}

void MovieSheetScript::onExcerpt(const QString& musicId, const QString& url, const AudioClip& clip) {
    // Removed on failure too, or the track could not be requested again.
    _downloading.remove(musicId);
    if (clip)
        _movieMusics.insert(musicId, clip);
    // The user may have stopped or moved to another track meanwhile. The clip stays cached for
    // later, and a failure goes unannounced.
    if (musicId != _movieSheet->IdMusique || view->playback() != Playback::Loading)
        return;
    if (clip)
        return play(clip);

    view->setPlayback(Playback::Stopped);
    PopupManager::instance->Open(translate("Error"),
                                 translate("ErrorLoadMusic").replace("{0}", musicId).replace("{1}", url),
                                 ResourcesManager::instance()->warningIcon);
}

void MovieSheetScript::Like(bool like) {
    const FicheFilmPtr sheet = _movieSheet;
    const auto request = Connexions::GetServerRequest<ServerRequestMusicLike>();
    request->Prepare(sheet->IdMusique, like, sheet);
    // The lambda holds its own sheet because the panel may show another by the time the answer
    // comes: the event names the track that was liked, while drawLike() draws the current one.
    sendLike(request, {sheet, &sheet->Jaime, &sheet->onDeezer, &sheet->serviceSync}, like, [this, sheet] {
        drawLike();
        OnLikeChange.raise(sheet, sheet->Jaime);
    });
}

void MovieSheetScript::OpenDeezerAuth() {
    GameResultsScript::fromDeezer = true;
    GameResultsScript::posterBeforeDeezer = _movieSheet->Affiche;
    MovieMusicManager::OpenDeezerAuth();
}

void MovieSheetScript::Share() {
    GameManager::facebook->ShareMovieMusic(*_movieSheet, beginShare());
}

void MovieSheetScript::OpenURLSchedule() {
    openSchedules(_movieSheet->Id, _movieSheet->Titre);
}
