#pragma once

#include "core/app/service_locator.h"
#include "platform/time/event.h"

#include <QString>

enum class AdBannerPosition { Top, Bottom };

// An ad network as the game uses it. An operation that a network does not need or offer does nothing.
class IAdService : public IService {
public:
    Event<> OnBannerLoaded;
    Event<QString> OnBannerError;
    Event<> OnBannerClicked;
    Event<> OnInterstitialLoaded;
    Event<QString> OnInterstitialError;
    Event<> OnVideoLoaded;
    Event<QString> OnVideoError;

    virtual void StartService() {}
    virtual void StopService() {}

    virtual void InitBanner(AdBannerPosition) {}
    virtual void LoadBanner() {}
    virtual void RemoveBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    virtual void InitInterstitial() {}
    virtual void LoadInterstitial() {}
    // True when an ad was put on screen.
    virtual bool ShowInterstitial() { return false; }

    virtual bool canPlayVideo() const { return false; }
    virtual void InitVideo() {}
    virtual void LoadVideo() {}
    virtual bool ShowVideo() { return false; }
};

// No ads at all.
class NullAdService : public IAdService {};
