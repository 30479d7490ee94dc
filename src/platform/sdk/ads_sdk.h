#pragma once

#include "platform/time/event.h"

#include <QString>

// What every ad can do. Destroying one removes it from the screen; its events come on the main thread.
class Ad : public Lifetime {
public:
    Event<> onLoaded;
    Event<QString> onFailedToLoad;

    virtual ~Ad() = default;

    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

// A strip docked to an edge of the screen.
class BannerAd : public Ad {
public:
    // The player tapped it.
    Event<> onOpening;

    virtual void hide() = 0;
};

// A whole page, shown once.
class InterstitialAd : public Ad {
public:
    Event<> onClosed;
};

// What the game needs of an ad network's SDK.
class AdsSdk {
public:
    enum class Edge { Top, Bottom };

    virtual ~AdsSdk() = default;

    // The height is in canvas units.
    virtual std::unique_ptr<BannerAd> createBanner(const QString& adUnitId, double height, Edge edge) = 0;
    virtual std::unique_ptr<InterstitialAd> createInterstitial(const QString& adUnitId) = 0;
};
