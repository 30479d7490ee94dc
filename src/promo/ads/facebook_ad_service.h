#pragma once

#include "platform/sdk/ads_sdk.h"
#include "promo/ads/ad_service.h"

// A second ad network, which nothing selects. It raises none of its events and has no video.
class FacebookAdService : public IAdService, public Lifetime {
public:
    explicit FacebookAdService(AdsSdk& sdk) : _sdk(sdk) {}

    void StopService() override;

    void InitBanner(AdBannerPosition position) override { _position = position; }
    void LoadBanner() override;
    void RemoveBanner() override { _banner.reset(); }
    void ShowBanner() override;
    // This network cannot hide a banner, only dispose of it.
    void HideBanner() override { RemoveBanner(); }

    void LoadInterstitial() override;
    bool ShowInterstitial() override;

private:
    AdsSdk& _sdk;
    std::optional<AdBannerPosition> _position;
    std::unique_ptr<BannerAd> _banner;
    std::unique_ptr<InterstitialAd> _interstitial;
};
