#pragma once

#include "platform/scene/component.h"
#include "platform/sdk/ads_sdk.h"

// Stands in for an ad network on a desktop, with ads of our own. It holds the state; a QML view draws it.
class HouseAds : public Component, public AdsSdk {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(bool, bannerShown, setBannerShown, false)
    VIEW_PROPERTY(bool, bannerAtTop, setBannerAtTop, true)
    VIEW_PROPERTY(double, bannerHeight, setBannerHeight, 0)
    // The interstitial, or what a tap on the banner leads to.
    VIEW_PROPERTY(bool, pageShown, setPageShown, false)

public:
    std::unique_ptr<BannerAd> createBanner(const QString& adUnitId, double height, Edge edge) override;
    std::unique_ptr<InterstitialAd> createInterstitial(const QString& adUnitId) override;

    Q_INVOKABLE void openBanner();
    Q_INVOKABLE void closePage();

private:
    class Banner;
    class Interstitial;

    Event<> _bannerTapped;
    Event<> _pageClosed;
};
