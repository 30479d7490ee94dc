/*
 * Lays the banners side by side in a container and slides it to bring one into view. Show and Hide
 * only make a request; the answer reaches onAreaDisplayed, which starts or stops the turning. From
 * there rest() waits, move() slides and settle() records the banner and rests again. Moves and
 * clicks count only while a banner rests, which _canMove tells.
 */
#include "promo/carousel/banner_manager.h"

#include "core/app/resources_manager.h"
#include "core/app/scenes.h"
#include "core/ui/audio/audio_manager.h"
#include "platform/ui/offset.h"
#include "promo/banners/banners_area_manager.h"
#include "promo/banners/strips.h"
#include "promo/carousel/promo_storage.h"

namespace {

constexpr float SwipeTime = 0.2F;
constexpr float TestingTime = 5;
constexpr float ShortestDisplay = 1;
// Lets the click be heard before the browser takes over.
constexpr float BrowserDelay = 0.2F;
constexpr auto AutoAdvance = "MoveRight";

} // namespace

void BannerManager::onEnable() {
    listen(Scenes::OnSceneLoaded, [this] { Show(); });
    listen(BannerBuilder::OnBannersBuilt, &BannerManager::display);
    listen(BannersAreaManager::OnPromoAreaDisplayed, &BannerManager::onAreaDisplayed);
    listen(area->onBeginDrag, &BannerManager::BeginDragEvent);
    listen(area->onEndDrag, &BannerManager::EndDragEvent);
    // Comes last because the answer to Hide() can return through the listeners above.
    Hide();
}

void BannerManager::start() {
    testingMode &= !Settings::prod();
    BannerBuilder::Init(internalBanners);
}

void BannerManager::placeArea(bool sceneHasAdStrip) {
    const TemplateType layout = Settings::BannersSettings::templateType;
    setAtBottom(layout == TemplateType::AdOnTop);
    // The carousel moves down only when it shares the top with an ad strip.
    setTopOffset(layout == TemplateType::BothOnTop && sceneHasAdStrip ? adStripHeight() : 0);
}

void BannerManager::display(const QList<Banner>& banners) {
    if (banners.isEmpty())
        return;
    // Hiding puts the container back at _currentIndex, which must still fit the old list, so it
    // comes before the change.
    Hide();
    destroyChildren(container);
    // A, B, C become C, A, B, C, A, and the first real banner stands at 1. Even a single banner
    // gives three entries.
    _banners = QList{banners.last()} + banners + QList{banners.first()};
    // One banner without an internal view is enough to make the whole list count as remote.
    _remoteBanners = !std::ranges::all_of(banners, &Banner::internal);

    for (const Banner& banner : std::as_const(_banners)) {
        QQuickItem* copy = instantiate(banner.internal ? banner.internal->view : remoteTemplate, container);
        copy->setObjectName(
            QString("[%1] %2").arg(banner.id, banner.internal ? banner.internal->objectName() : "remote"));
        if (banner.sprite)
            copy->setProperty("sprite", QVariant::fromValue(banner.sprite));
    }
    placeAt(1);
    Show();
}

void BannerManager::requestShow(bool show) {
    if (OnRequestShow.hasListeners())
        OnRequestShow.raise(show);
    else
        onAreaDisplayed(false);
}

void BannerManager::onAreaDisplayed(bool displayed) {
    // Set before rest() or placeAt(), because settle() reads it to decide whether to go on
    // turning.
    _shown = displayed;
    area->setVisible(displayed);
    if (displayed)
        return rest();
    _canMove = false;
    if (!_banners.isEmpty())
        placeAt(_currentIndex);
}

void BannerManager::move(int step) {
    // Taking the flag lets one move through per rest, so a swipe during a slide is ignored.
    if (!std::exchange(_canMove, false))
        return;
    cancelInvoke(AutoAdvance);
    _currentIndex += step;
    _tweenSequence = Sequence(this);
    _tweenSequence.append(Tween::moveX(container, offsetOf(_currentIndex), testingMode ? TestingTime : SwipeTime))
        .onComplete([this] { settle(); });
}

void BannerManager::placeAt(qsizetype position) {
    cancelInvoke(AutoAdvance);
    // A slide still running would pull the container away from the place set below, and would
    // settle a second time.
    _tweenSequence.kill();
    _currentIndex = position;
    Offset::of(container)->setX(offsetOf(position));
    settle();
}

void BannerManager::settle() {
    if (_remoteBanners)
        PromoStorage::Save(StorageType::Seen, _banners[_currentIndex].id, false);
    // Arriving on a copy jumps to the real banner that looks the same: with five entries, 4 goes
    // to 1 and 0 goes to 3. The inner placeAt() settles again on a real banner, so this ends
    // there.
    if (_currentIndex == _banners.size() - 1)
        placeAt(1);
    else if (_currentIndex == 0)
        placeAt(_banners.size() - 2);
    else if (_shown)
        rest();
}

// The banner stands still until its time is up or the player moves it.
void BannerManager::rest() {
    // A running slide rests when it settles, and a pending timer keeps its time, so a repeated
    // Show() does not prolong the banner.
    if (_tweenSequence.isPlaying() || isInvoking(AutoAdvance))
        return;
    _canMove = true;
    const float wanted = _banners[_currentIndex].displayedDuration;
    // A duration of 0 takes the general setting, and 0.4 is raised to 1 second.
    const float seconds = std::max(wanted > 0 ? wanted : Settings::topBarScrollingTime, ShortestDisplay);
    invoke(AutoAdvance, testingMode ? TestingTime : seconds, [this] { MoveRight(); });
}

void BannerManager::BeginDragEvent(QPointF position) {
    if (_canMove)
        _beginDragPosX = position.x();
}

void BannerManager::EndDragEvent(QPointF position) {
    // Emptied whatever follows, as a start left behind would block clicks. A drag to the left
    // brings the next banner.
    if (const auto begin = std::exchange(_beginDragPosX, {}))
        position.x() < *begin ? MoveRight() : MoveLeft();
}

void BannerManager::PointerClickEvent() {
    if (!_canMove || _beginDragPosX || !_banners[_currentIndex].action)
        return;
    // A copy, so that the banner stays whole if its action leads to a new list.
    const Banner banner = _banners[_currentIndex];
    const bool staysInGame = banner.actionType == ActionType::Game;
    if (_remoteBanners)
        PromoStorage::Save(StorageType::Clicked, banner.id, !staysInGame);
    AudioManager::instance()->PlaySound(ResourcesManager::instance()->buttonSound);
    if (staysInGame)
        banner.action();
    else
        invoke("doBannerAction", BrowserDelay, banner.action);
}
