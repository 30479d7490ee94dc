/*
 * Fills the panel's widgets from plain values and hides those that have nothing to show. Apart
 * from its widgets it holds just the playback state, which the scripts set as an excerpt loads,
 * plays and stops, and read back to tell whether a clip that arrives is still wanted.
 */
#include "screens/music/panel/track_panel_behaviour.h"

#include "core/config/settings.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/shared_sprite.h"
#include "screens/music/track/service_log.h"
#include "screens/music/track/track_poster.h"

namespace {

void setPeople(const QStringList& names, QQuickItem* panel, Label* text) {
    panel->setVisible(!names.isEmpty());
    // A negative limit shows everyone; a limit of 2 keeps the first two of three names.
    QStringList shown = Settings::Music::maxPeople < 0 ? names : names.mid(0, Settings::Music::maxPeople);
    for (QString& name : shown)
        name = name.trimmed();
    text->setText(shown.join(", "));
}

} // namespace

void TrackPanelBehaviour::setTexts(const TrackTexts& texts) {
    movieTitle->setText(texts.movieTitle.toUpper());
    musicTitle->setText(texts.musicTitle.toUpper());
    year->setText(texts.year);
    // The sign is added only to a real text, since on its own it would keep the label visible
    // below.
    copyright->setText(texts.copyright.isEmpty() ? QString() : "© " + texts.copyright);
    copyrightMusic->setText(texts.copyrightMusic);
    for (Label* optional : {year, copyright, copyrightMusic})
        optional->setVisible(!optional->text().isEmpty());

    setPeople(texts.directors, directorsPanel, directorsText);
    setPeople(texts.actors, actorsPanel, actorsText);
    setPeople(texts.composers, composersPanel, composersText);
    setPeople(texts.singers, singersPanel, singersText);
}

void TrackPanelBehaviour::setPicture(const Sprite& picture, const QString& posterUrl) {
    // Hides both frames, so that one alone is shown afterwards, and puts back the placeholders,
    // which remain when there is no picture.
    resetPictures();
    // Strictly taller than wide means a poster: 200 by 300 goes to the poster frame, 300 by 300 to
    // the cover frame.
    const bool portrait = picture ? picture.size().width() < picture.size().height() : isFilmPoster(posterUrl);
    Image* frame = portrait ? posterImage : coverImage;
    frame->setVisible(true);
    if (picture) {
        frame->setSprite(picture);
        backgroundImage->setSprite(picture);
    }
}

void TrackPanelBehaviour::resetPictures() {
    backgroundImage->setSprite(sharedSprite(&ResourcesManager::AfficheFilmVide));
    posterImage->setSprite(backgroundImage->sprite());
    coverImage->setSprite(sharedSprite(&ResourcesManager::CoverMusicVide));
    posterImage->setVisible(false);
    coverImage->setVisible(false);
}

void TrackPanelBehaviour::setLike(bool liked, bool synced) {
    likeMark->setVisible(liked);
    dislikeMark->setVisible(!liked);
    partnerSyncDone->setVisible(liked);
    partnerSynchro->setVisible(!liked);
    serviceMark->setVisible(synced);

    logMusicService("Deezer autorisé : ");
    // With the service off, all three widgets below are hidden. With it on, a linked account shows
    // the enabled panel, and an unlinked one the disabled panel and the button.
    const bool offered = MovieMusicManager::deezerServiceEnabled();
    const bool linked = MovieMusicManager::deezerAuthenticated();
    deezerEnabledPanel->setVisible(offered && linked);
    deezerDisabledPanel->setVisible(offered && !linked);
    deezerButton->setVisible(offered && !linked);
}

// Records and draws the state only; starting or stopping the sound is the caller's part.
void TrackPanelBehaviour::setPlayback(Playback playback) {
    _playback = playback;
    playState->setVisible(playback == Playback::Stopped);
    loadState->setVisible(playback == Playback::Loading);
    pauseState->setVisible(playback == Playback::Playing);
}
