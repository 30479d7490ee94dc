/*
 * Ads made here draw nothing: they change the view properties of HouseAds, and openBanner() and
 * closePage() report the player's taps back. These two raise private events, which the ad objects
 * listen to and pass on as their own. Both kinds of ad share the same delayed load.
 */
#include "platform/sdk/house_ads.h"

#include "platform/time/guarded.h"

namespace {

constexpr float LoadingTime = 0.3F;

// Loads as a network would: a moment later, and only for a named ad unit.
template <class Kind>
class HouseAd : public Kind {
public:
    HouseAd(HouseAds* network, QString adUnitId) : _network(network), _adUnitId(std::move(adUnitId)) {}

    bool isLoaded() const override { return _loaded; }

    void load() override {
        Routines::after(this, LoadingTime, [this] {
            _loaded = !_adUnitId.isEmpty();
            if (_loaded)
                this->onLoaded.raise();
            else
                this->onFailedToLoad.raise("No ad unit id");
        });
    }

protected:
    // Turns null when the network is destroyed, so an ad that outlives it leaves the view alone.
    QPointer<HouseAds> _network;
    QString _adUnitId;
    bool _loaded = false;
};

} // namespace

class HouseAds::Banner final : public HouseAd<BannerAd> {
public:
    Banner(HouseAds* network, const QString& adUnitId) : HouseAd(network, adUnitId) {
        network->_bannerTapped.add(this, [this] { onOpening.raise(); });
        // show() and hide() before loading only record the wish, which is applied here. As _wanted
        // starts out true, a banner appears on loading without any show().
        onLoaded.add(this, [this] { setWanted(_wanted); });
    }
    ~Banner() override { setWanted(false); }

    void show() override { setWanted(true); }
    void hide() override { setWanted(false); }

private:
    void setWanted(bool wanted) {
        _wanted = wanted;
        if (_network)
            _network->setBannerShown(wanted && _loaded);
    }

    bool _wanted = true;
};

class HouseAds::Interstitial final : public HouseAd<InterstitialAd> {
public:
    using HouseAd::HouseAd;

    void show() override {
        // Showing uses up the load, so a second show() does nothing until load() has succeeded
        // again.
        if (!_network || !std::exchange(_loaded, false))
            return;
        _network->setPageShown(true);
        // Closing the page behind a banner tap raises the same event, so the ad listens only from
        // its own show() on.
        _network->_pageClosed.once(this, [this] { onClosed.raise(); });
    }
};

std::unique_ptr<BannerAd> HouseAds::createBanner(const QString& adUnitId, double height, Edge edge) {
    setBannerHeight(height);
    setBannerAtTop(edge == Edge::Top);
    return std::make_unique<Banner>(this, adUnitId);
}

std::unique_ptr<InterstitialAd> HouseAds::createInterstitial(const QString& adUnitId) {
    return std::make_unique<Interstitial>(this, adUnitId);
}

void HouseAds::openBanner() {
    setPageShown(true);
    guarded([this] { _bannerTapped.raise(); });
}

void HouseAds::closePage() {
    // The page is hidden before the event, so a listener that shows another ad from onClosed does
    // not have that page hidden again.
    setPageShown(false);
    guarded([this] { _pageClosed.raise(); });
}
