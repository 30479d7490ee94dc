#pragma once

#include "core/app/mono_singleton.h"
#include "platform/sdk/house_ads.h"
#include "promo/ads/ad_service.h"

// Puts a banner in the scene's ad strip, and an interstitial after every few matches.
class AdManager : public Component, public MonoSingleton<AdManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HouseAds, sdk)

public:
    static inline bool initialized = false;
    // Asks the scene's banner areas to show or hide the ad strip.
    static inline Event<bool> OnRequestShow;
    static inline Event<> OnBannerClicked;

    void Init();
    void HandleAdBanner();
    // Counts one finished match, and shows an ad when one is due.
    void ShowAd();
    // No network in use has anything to reset.
    void Reset() {}
    // Stops the service until the settings have been read anew.
    void StopUntilSettingsLoaded();

protected:
    void onEnable() override;
    void onDestroy() override;

private:
    void loadBanner();
    void onAdAreaDisplayed(bool displayed);
    bool showVideoIfDue();

    const std::shared_ptr<IAdService> nullAdService = std::make_shared<NullAdService>();
    std::shared_ptr<IAdService> adService = nullAdService;
    int _interstitialCount = 0;
    int _videoCount = 0;
};
