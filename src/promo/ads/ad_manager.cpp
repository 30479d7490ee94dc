/*
 * Drives one ad service through its life: Init creates it and loads its ads, and ShowAd spends
 * them at the configured rates. A loaded banner is not shown directly. HandleAdBanner asks the
 * scene for room, and the answer comes back through onAdAreaDisplayed, which shows or hides it.
 * Until Init the null service stands in, so calls need no check.
 */
#include "promo/ads/ad_manager.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "net/connexions.h"
#include "promo/ads/ad_mob_service.h"
#include "promo/banners/banners_area_manager.h"

namespace {

constexpr auto DelayedShow = "ShowBanner";

} // namespace

void AdManager::onEnable() {
    listen(BannersAreaManager::OnAdAreaDisplayed, &AdManager::onAdAreaDisplayed);
}

void AdManager::onDestroy() {
    adService->StopService();
}

void AdManager::Init() {
    if (initialized)
        return;
    adService = std::make_shared<AdMobService>(*sdk);
    Log::Info({}, "AdService: {0} ({1}) - Display ads: {2}", "AdMobService", Settings::Advertising::network(), "True");
    ServiceLocator::Provide(adService);
    // The handlers are added before loadBanner() below, so no load can end unheard.
    adService->OnBannerLoaded.add(this, [this] { HandleAdBanner(); });
    adService->OnBannerClicked.add(this, [] { OnBannerClicked.raise(); });

    adService->InitInterstitial();
    adService->InitVideo();
    adService->StartService();
    loadBanner();
    adService->LoadInterstitial();
    adService->LoadVideo();
    initialized = true;
}

void AdManager::loadBanner() {
    // Must agree with BannersAreaManager::areasOfTemplate(), where PromoOnTop alone gives the ad
    // the bottom area.
    const bool atBottom = Settings::BannersSettings::templateType == TemplateType::PromoOnTop;
    adService->InitBanner(atBottom ? AdBannerPosition::Bottom : AdBannerPosition::Top);
    adService->LoadBanner();
}

void AdManager::StopUntilSettingsLoaded() {
    if (!initialized)
        return;
    ServiceLocator::Get<IAdService>()->StopService();
    listenOnce(Connexions::OnSettingsLoaded, [this] { loadBanner(); });
}

void AdManager::HandleAdBanner() {
    if (OnRequestShow.hasListeners())
        OnRequestShow.raise(adService != nullAdService);
    else
        onAdAreaDisplayed(false);
}

void AdManager::onAdAreaDisplayed(bool displayed) {
    // A show still pending from the previous scene would put the banner over a scene with no room for it.
    cancelInvoke(DelayedShow);
    if (!displayed)
        return adService->HideBanner();
    Log::Info("AdManager", "ShowBanner");
    invoke(DelayedShow, Settings::Advertising::network() == 1 ? 0.2F : 0, [this] { adService->ShowBanner(); });
}

void AdManager::ShowAd() {
    const int rate = Settings::Advertising::interstitialRate;
    // With a rate of 3, two calls return here and the third tries an ad. A rate of 0 or less turns
    // ads off.
    if (++_interstitialCount < rate || rate <= 0)
        return;
    // After a miss the ad stays due.
    if (showVideoIfDue() || adService->ShowInterstitial())
        _interstitialCount = 0;
}

bool AdManager::showVideoIfDue() {
    const int rate = Settings::Advertising::videoRate;
    // The order matters: a service that cannot play video leaves the count untouched. After a
    // failed ShowVideo the count stays at or above the rate, so the next call tries again.
    if (!adService->canPlayVideo() || ++_videoCount < rate || rate <= 0 || !adService->ShowVideo())
        return false;
    _videoCount = 0;
    return true;
}
