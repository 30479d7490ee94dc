/*
 * Serves banners and interstitials from the SDK under this network's own placements. InitBanner
 * must come before LoadBanner, which needs an edge to dock at.
 */
#include "promo/ads/facebook_ad_service.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "platform/device/device.h"

namespace {

using Placements = Settings::Advertising::Facebook;

// Compares the longer side in hundredths of an inch with the setting. With a setting of 700 at 160
// dpi the limit is 1120 pixels: 1280 gives 90, 1000 gives 50.
double bannerHeight() {
    const QSize screen = Device::screenSize();
    const double longerSide = std::max(screen.width(), screen.height());
    return longerSide * 100 >= double(Placements::bannerScreenSizeEdge) * Device::dpi() ? 90 : 50;
}

} // namespace

void FacebookAdService::StopService() {
    RemoveBanner();
    _interstitial.reset();
}

void FacebookAdService::LoadBanner() {
    if (!_position)
        return Log::Warn("The banner is not initialised.");
    RemoveBanner();
    const auto edge = _position == AdBannerPosition::Top ? AdsSdk::Edge::Top : AdsSdk::Edge::Bottom;
    _banner = _sdk.createBanner(Placements::BannerId, bannerHeight(), edge);
    _banner->onFailedToLoad.add(this, [](const QString& message) { Log::Error(message); });
    _banner->hide();
    _banner->load();
}

// HideBanner disposes of the banner, so showing it again begins with a load. The new banner stays
// hidden until a later call finds it loaded.
void FacebookAdService::ShowBanner() {
    if (_banner && _banner->isLoaded())
        _banner->show();
    else
        LoadBanner();
}

void FacebookAdService::LoadInterstitial() {
    _interstitial = _sdk.createInterstitial(Placements::InterstitialId);
    _interstitial->onClosed.add(this, [this] { LoadInterstitial(); });
    _interstitial->load();
}

bool FacebookAdService::ShowInterstitial() {
    const bool loaded = _interstitial && _interstitial->isLoaded();
    if (loaded)
        _interstitial->show();
    return loaded;
}
