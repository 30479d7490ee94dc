/*
 * Wraps the SDK's banner and interstitial objects and passes their events on as the service's own.
 * Each load drops the old ad and builds a new one, with handlers attached before the load starts.
 * A banner waits hidden for ShowBanner, while an interstitial is replaced as soon as it closes.
 */
#include "promo/ads/ad_mob_service.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "promo/banners/strips.h"

namespace {

void trace(const QString& line) {
    Log::Info("[AdMob]\n" + line);
}

} // namespace

void AdMobService::StopService() {
    RemoveBanner();
    RemoveInterstitial();
}

void AdMobService::InitBanner(AdBannerPosition position) {
    // Takes effect at the next LoadBanner; a banner that already exists keeps its edge.
    _bannerPosition = position == AdBannerPosition::Top ? AdsSdk::Edge::Top : AdsSdk::Edge::Bottom;
}

void AdMobService::LoadBanner() {
    RemoveBanner();
    _banner = _sdk.createBanner(Settings::Advertising::AdMob::BannerId(), adStripHeight(), _bannerPosition);
    _banner->onLoaded.add(this, [this] { OnBannerLoaded.raise(); });
    _banner->onFailedToLoad.add(this, [this](const QString& message) { OnBannerError.raise(message); });
    _banner->onOpening.add(this, [this] { OnBannerClicked.raise(); });
    // Hidden before loading, so that it cannot appear before the scene has made room for it.
    _banner->hide();
    _banner->load();
}

void AdMobService::ShowBanner() {
    if (_banner)
        _banner->show();
}

void AdMobService::HideBanner() {
    if (_banner)
        _banner->hide();
}

void AdMobService::LoadInterstitial() {
    RemoveInterstitial();
    trace("LoadInterstitial");
    _interstitial = _sdk.createInterstitial(Settings::Advertising::AdMob::InterstitialId());
    _interstitial->onLoaded.add(this, [this] {
        trace("onInterstitialLoaded");
        OnInterstitialLoaded.raise();
    });
    _interstitial->onFailedToLoad.add(this, [this](const QString& message) {
        trace("onInterstitialError: " + message);
        OnInterstitialError.raise(message);
    });
    _interstitial->onClosed.add(this, [this] {
        trace("onInterstitialClosed");
        LoadInterstitial();
    });
    _interstitial->load();
}

void AdMobService::RemoveInterstitial() {
    // The exchange empties the member and destroys the old ad, and the line is logged only if
    // there was one.
    if (std::exchange(_interstitial, nullptr))
        trace("RemoveInterstitial");
}

// A miss starts a fresh load, so that a later call can succeed, and still returns false.
bool AdMobService::ShowInterstitial() {
    const bool loaded = _interstitial && _interstitial->isLoaded();
    trace(QString("ShowInterstitial: ") + (loaded ? "True" : "False"));
    if (loaded)
        _interstitial->show();
    else
        LoadInterstitial();
    return loaded;
}
