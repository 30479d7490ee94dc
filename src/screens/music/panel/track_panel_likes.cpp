/*
 * Takes a like from the press to the server's answer and the banners that report it. sendLike()
 * sets the flag at once and opens a waiting banner; the answer or an error popup then settles the
 * flag. If the server accepts, announceLike() fills the banner, adds a second one about the
 * partner where there is news, and the caller's follow-up runs.
 */
#include "screens/music/panel/track_panel_script.h"

#include "core/app/game_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/popup/error_manager.h"
#include "model/catalogue/movie_music_manager.h"
#include "net/connexions.h"
#include "net/typed/music_requests.h"
#include "screens/match/widgets/notification_panel_manager.h"
#include "screens/music/track/provider_links.h"

namespace {

void announceSync(const QString& messageKey, const QString& tip = {}) {
    const auto banner = NotificationPanelManager::instance()->CreateWindow();
    banner->message = translate(messageKey);
    banner->tip = tip;
    banner->iconSprite = providerIcon(ProviderType::Deezer);
    banner->Display();
}

} // namespace

void TrackPanelScript::applyPendingLike(bool liked) {
    // The exchange uses up the pending like, so it acts once at most. A pending Like on a track
    // not yet liked calls Like(true); on a liked track it is dropped.
    if (std::exchange(MovieMusicManager::forceLike, LikeType::None) == (liked ? LikeType::Dislike : LikeType::Like))
        Like(!liked);
}

void TrackPanelScript::sendLike(const std::shared_ptr<ServerRequestMusicLike>& request, const LikeFields& track,
                                bool like, Action accepted) {
    *track.liked = like;
    const auto banner = NotificationPanelManager::instance()->CreateWindow();
    banner->Load();

    // The record may outlive the screen, and an error popup may come in the answer's place.
    const Subscription undo = ErrorManager::OnOpen.once(Owner::app(), [track, like] { *track.liked = !like; });
    request->OnServerResponseReceived.once(Owner::app(), [track, like, undo](int code) {
        // Otherwise a later error popup, even an unrelated one, would reverse a like the server
        // has accepted.
        undo.cancel();
        *track.liked = code == 0 ? like : !like;
    });
    // Tied to the panel, unlike the two handlers above: the flag is settled even if the panel is
    // gone, but the banner text and the follow-up need it.
    listenOnce(request->OnServerResponseReceived, [this, banner, track, accepted = std::move(accepted)](int code) {
        // The popup raises ErrorManager::OnOpen, whose listener in onEnable() closes the waiting
        // banner.
        if (code != 0)
            return GameManager::instance()->OpenErrorPopup(code);
        announceLike(*banner, track);
        NotificationPanelManager::instance()->AllowCloseClick();
        accepted();
    });
    // Sent last, when every handler for its answer is in place.
    GameManager::cnx->SendRequest(request);
}

void TrackPanelScript::announceLike(NotificationWindow& banner, const LikeFields& track) const {
    const bool liked = *track.liked;
    const bool linked = MovieMusicManager::deezerAuthenticated();
    const Image* heart = liked ? view->heartIcon : view->heartPlusIcon;
    banner.message = translate(liked ? "NotifsFavoritesTracksAdd" : "NotifsFavoritesTracksRemove");
    banner.iconSprite = heart->sprite();
    banner.iconColor = heart->color();
    if (MovieMusicManager::deezerServiceEnabled() && !linked && *track.onDeezer)
        banner.tip = translate("Skin.NotifsStreamNoSync");
    banner.Display();

    if (!linked)
        return;
    // A like that is not synced yet, on a track the partner has, gets no second banner, nor does a
    // removal that is not synced.
    if (*track.sync == ServiceSyncType::Done)
        liked ? announceSync("NotifsStreamAdd", translate("TipsStreaming")) : announceSync("NotifsStreamRemove");
    else if (liked && !*track.onDeezer)
        announceSync("NotifsStreamNA");
}
