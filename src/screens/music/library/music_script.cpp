/*
 * Runs the library's two lists, from the server request to the page in sight. `requestView`
 * fetches a list or reuses one already loaded, `changeView` makes it current, and `setList` turns
 * its ids into `_tracks` and has the builder lay out rows over them. Page changes come back
 * through `displayPage`, which moves the strip and the builder together. View, page and requested
 * track are static, so they survive the scene being left for a sign-in or another screen.
 */
#include "screens/music/library/music_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/ui/audio/audio_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/pagers/slide_event.h"
#include "core/ui/popup/error_manager.h"
#include "model/catalogue/movie.h"
#include "model/catalogue/movie_music_manager.h"
#include "model/catalogue/music.h"
#include "net/connexions.h"
#include "net/typed/music_requests.h"
#include "platform/scene/objects.h"
#include "platform/scene/stage.h"
#include "screens/music/track/track_poster.h"

namespace {

std::shared_ptr<IServerRequest> requestFor(MusicScript::ViewType type) {
    if (type == MusicScript::ViewType::FavoriteTracks)
        return Connexions::GetServerRequest<ServerRequestFavoriteTracks>();
    return Connexions::GetServerRequest<ServerRequestLastTracks>();
}

} // namespace

QString MusicView::GetTitle() const {
    return translate(titleKey);
}

void MusicScript::onEnable() {
    listen(MusicSceneBuilder::OnBuilt, [this] { startRoutine(checkPosters()); });
    listen(BubblePagination::OnChangePage, &MusicScript::displayPage);
    listen(SlideEvent::OnSlideCompleted, &MusicScript::onSwipe);
    listen(ErrorManager::OnOpen, [this] {
        setLoading(false);
        // Left pending, the like would land on whichever track opens next. The like asked for before the partner
        // sign-in waits for its own track, which opens again with the next view.
        if (!_reopensTrack)
            MovieMusicManager::forceLike = LikeType::None;
    });
    listenToTracks();
}

void MusicScript::start() {
    testEmptyList &= !Settings::prod();
    showDetailToolbar(false);
    builder->InitItems([this](QQuickItem* row, int index) { fillRow(row, index); },
                       [](QQuickItem* row) { return getComponent<MusicPanelBehaviour>(row)->preparePicture(); });

    // Without `resetScene`, the view and page saved by `onDisable` replace the current ones, and
    // `_forceDisplay` makes `setList` go to that page without a slide. The flag is consumed here,
    // so it holds for one visit only.
    _forceDisplay = !std::exchange(resetScene, false);
    if (_forceDisplay) {
        selectView = savedView;
        selectPage = savedPage;
    }
    savedView = ViewType::None;
    savedPage = -1;
    if (selectView == ViewType::None)
        selectView = DefaultView;

    // Back in the catalogue, the panel's track is the very record that the list and the like's answer update.
    _reopensTrack = returnsToTrack();
    // Has to precede `requestView`, which leads to `setList` and its lookups in both maps.
    if (_reopensTrack) {
        MovieMusicManager::movies.insert(_movieRequested->id, _movieRequested);
        MovieMusicManager::musics.insert(_musicRequested->id, _musicRequested);
    }
    showHeaderAndTabs();
    requestView(selectView);
}

void MusicScript::onDisable() {
    if (auto* audio = AudioManager::find())
        audio->StopMusic();
    builder->Clear();
    // Must run while `selectView` still names the list on show; the next line sets it to None, for
    // which `idsOf` would return the favourites.
    idsOf(selectView).clear();
    savedView = std::exchange(selectView, ViewType::None);
    savedPage = selectPage;
    MovieMusicManager::Clear();
}

void MusicScript::LeaveScene() {
    _leaveScene = true;
    Scenes::Load("Lobby");
}

MusicView& MusicScript::viewOf(ViewType type) const {
    return *(type == ViewType::LastTracks ? lastTracksView : favoriteTracksView);
}

QStringList& MusicScript::idsOf(ViewType type) {
    return type == ViewType::LastTracks ? MovieMusicManager::lastMusicIds : MovieMusicManager::favoriteMusicIds;
}

void MusicScript::setLoading(bool loading) {
    transparentPanel->setVisible(loading);
    loadingPanel->setVisible(loading);
    loading ? LoaderManager::Play() : LoaderManager::Stop();
}

void MusicScript::requestView(ViewType type) {
    setLoading(true);
    // An open track panel closes on this event, before the list behind it changes.
    OnViewChanged.raise();
    // Keeps a second tap from sending the same request while the first is under way.
    viewOf(type).button->setInteractable(false);
    if (viewOf(type).dataLoaded)
        return changeView(type);

    const auto request = requestFor(type);
    // Only code 0 marks the list as loaded, so after a failure the next `requestView` asks the
    // server again.
    listenOnce(request->OnServerResponseReceived, [this, type](int code) {
        viewOf(type).dataLoaded = code == 0;
        code == 0 ? changeView(type) : GameManager::instance()->OpenErrorPopup(code);
    });
    GameManager::cnx->SendRequest(request);
}

void MusicScript::changeView(ViewType type) {
    setLoading(false);
    // `start` has already put the first view in `selectView`, so `_viewLoaded` is what lets the
    // first build through. Later, the view already on show is not rebuilt.
    if (_viewLoaded && type == selectView)
        return;

    selectView = type;
    showHeaderAndTabs();
    setList();
}

void MusicScript::showHeaderAndTabs() {
    const MusicView& current = viewOf(selectView);
    for (const MusicView* view : {favoriteTracksView, lastTracksView}) {
        view->button->setVisible(view != &current);
        view->button->setInteractable(view != &current);
        view->detailBackButton->setVisible(view == &current);
        view->noTracksPanel->setVisible(false);
    }
    iconImage->setSprite(Sprite::icon(current.icon));
    titleText->setText(current.GetTitle().toUpper());
}

// Rebuilds everything that depends on the current list. Ids whose track or film is not in the
// catalogue are dropped here, which lets `fillRow` use both records unchecked. Row indexes
// therefore refer to `_tracks`, not to the id list, and `_tracks` has to be complete before
// `Build`.
void MusicScript::setList() {
    _tracks.clear();
    _uiDict.clear();
    for (const QString& id : testEmptyList ? QStringList() : idsOf(selectView)) {
        const MusicPtr music = MovieMusicManager::musics.value(id);
        if (!music || !MovieMusicManager::movies.contains(music->movieId))
            continue;
        _tracks.append(music);
        _checkPosters.append({music->posterUrl, id});
    }

    const int count = int(_tracks.size());
    bubblePagination->Init(count, Settings::Music::tracksPerPage);
    listPanel->setVisible(count > 0);
    viewOf(selectView).noTracksPanel->setVisible(count == 0);
    builder->Build(count, Settings::Music::tracksPerPage);
    _viewLoaded = true;

    // The saved page is clamped because the list may have shrunk: page 5 of a list that now has 3
    // pages becomes 3. An empty list goes through `displayPage`, which also clears
    // `_forceDisplay`.
    if (_forceDisplay && count > 0)
        bubblePagination->GoToPage(std::clamp(selectPage, 1, builder->pages()), true);
    else
        displayPage(-1);

    if (returnsToTrack())
        OnItemClicked.raise(_movieRequested, _musicRequested);
    _reopensTrack = false;
}

void MusicScript::displayPage(int page) {
    const bool instant = std::exchange(_forceDisplay, false) || page < 1;
    // Pages count from 1 here and from 0 in the builder. The lower bound is applied last, so even
    // zero pages give page 1. For page 3 and a width of 400, the strip goes to -800 and the
    // builder shows page 2.
    selectPage = std::max(std::min(page, builder->pages()), 1);
    slideTween->Slide(-scrollView->width() * (selectPage - 1), instant);
    builder->show(selectPage - 1, instant ? 0 : slideTween->speed);
}

void MusicScript::onSwipe(float pixels) {
    // The drag is compared in unscaled units: at a scale of 2 and a threshold of 40, 100 pixels
    // count as 50 and turn the page, while 60 count as 30 and do nothing.
    const double distance = pixels / Stage::scaleFactor();
    if (distance > minDragX)
        bubblePagination->GoPrevious();
    else if (distance < -minDragX)
        bubblePagination->GoNext();
}

Routine MusicScript::checkPosters() {
    while (!_leaveScene && !_checkPosters.isEmpty()) {
        // The entry is taken off before the wait, so a second routine, started by another build,
        // never gets the same one.
        const CheckPoster check = _checkPosters.takeFirst();
        co_await checkPoster(check.url, check.musicId);
    }
}
