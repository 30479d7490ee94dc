/*
 * Declares an ad service that owns at most one banner and one interstitial, and borrows the SDK,
 * which must outlive it.
 */
#pragma once

#include "platform/sdk/ads_sdk.h"
#include "promo/ads/ad_service.h"

// The ad network in use.
class AdMobService : public IAdService, public Lifetime {
public:
    explicit AdMobService(AdsSdk& sdk) : _sdk(sdk) {}

    void StopService() override;

    void InitBanner(AdBannerPosition position) override;
    void LoadBanner() override;
    void RemoveBanner() override { _banner.reset(); }
    void ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    void RemoveInterstitial();
    bool ShowInterstitial() override;

private:
    AdsSdk& _sdk;
    // Null before the first LoadBanner and after RemoveBanner, so showing and hiding check it
    // first.
    std::unique_ptr<BannerAd> _banner;
    std::unique_ptr<InterstitialAd> _interstitial;
    AdsSdk::Edge _bannerPosition = AdsSdk::Edge::Top;
};
