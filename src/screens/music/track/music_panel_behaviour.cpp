/*
 * Fills one track row from values that its owner passes in. The setters are independent of each
 * other, except that preparePicture() works on the image that setPicture() chose. For services the
 * row has two displays: store buttons with a streaming mark while streaming is on, or a list of
 * provider icons while it is off. Their frame disappears when the chosen display has nothing to
 * show.
 */
#include "screens/music/track/music_panel_behaviour.h"

#include "core/config/settings.h"
#include "core/util/engine_extensions.h"
#include "model/shared_sprite.h"
#include "platform/scene/objects.h"
#include "screens/music/track/provider_links.h"
#include "screens/music/track/track_poster.h"

void MusicPanelBehaviour::setTitles(const QString& music, const QString& movie) {
    musicTitle->setText(music.toUpper());
    movieTitle->setText(movie.toUpper());
    mainButton->setText(music + ", " + movie);
}

void MusicPanelBehaviour::setPicture(const QString& posterUrl, const Sprite& picture) {
    const bool poster = isFilmPoster(posterUrl);
    posterImage->setVisible(poster);
    coverImage->setVisible(!poster);
    // Pointers to the resource members, so that sharedSprite() is called only when no picture was
    // given.
    const auto empty = poster ? &ResourcesManager::AfficheFilmVide : &ResourcesManager::CoverMusicVide;
    _picture = poster ? posterImage : coverImage;
    _picture->setSprite(picture ? picture : sharedSprite(empty));
}

void MusicPanelBehaviour::setLike(bool liked, ServiceSyncType sync) {
    likeMark->setVisible(liked);
    dislikeMark->setVisible(!liked);
    serviceMark->setVisible(sync == ServiceSyncType::Done);
}

void MusicPanelBehaviour::setServices(const MovieLinks& links, const QString& movieId, const QString& musicId) {
    serviceCadre->setVisible(Settings::Audio::streaming() ? showStreamingServices(links, movieId, musicId)
                                                          : showProviderIcons(links));
}

bool MusicPanelBehaviour::showStreamingServices(const MovieLinks& links, const QString& movieId,
                                                const QString& musicId) {
    // Shows a store button only if its kind is allowed and the track has an Apple link of that
    // type. The action is bound in both cases, so a refilled row never keeps the previous track's
    // ids.
    const auto offer = [&](Button* store, LinkType type, bool allowed) {
        const MovieLink link{ProviderType::Apple, type};
        const bool shown = allowed && links.contains(link.key());
        store->setVisible(shown);
        store->setAction(this, openLinkAction(link, movieId, musicId));
        return shown;
    };
    // Both offers run before their results are combined: calling them inside the || below would
    // leave the music button unset whenever the film's is shown.
    const bool movie = offer(storeMovie, LinkType::Video, Settings::displayMovieBadge);
    const bool music = offer(storeMusic, LinkType::Music, true);
    const bool streamed = std::ranges::count(links, ProviderType::Deezer, &MovieLink::provider) > 0;
    streamingMark->setVisible(streamed);
    return movie || music || streamed;
}

bool MusicPanelBehaviour::showProviderIcons(const MovieLinks& links) {
    // Icons are created anew at each call, so those of the previous call must go first.
    destroyChildren(servicesParent);
    QList<ProviderType> shown;
    for (const MovieLink& link : links) {
        const Sprite icon = providerIcon(link.provider);
        // One icon per provider: a Deezer link for the music and another for the video give a
        // single mark.
        if (!icon || link.provider == ProviderType::Apple || shown.contains(link.provider))
            continue;
        shown.append(link.provider);
        EngineExtensions::SetImage(instantiate(servicePrefab, servicesParent), icon);
    }
    return !shown.isEmpty();
}

void MusicPanelBehaviour::setOpenAction(const std::function<void(LikeType)>& open) {
    // Each action holds its own copy of the function, so the caller's may go away.
    mainButton->setAction(this, [open] { open(LikeType::None); });
    likeButton->setAction(this, [open] { open(LikeType::Dislike); });
    dislikeButton->setAction(this, [open] { open(LikeType::Like); });
}

void MusicPanelBehaviour::setStoresUsable(bool usable) {
    for (Button* store : {storeMovie, storeMusic}) {
        store->setInteractable(usable);
        store->setEnabled(usable);
    }
}
