#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

#include <QList>

enum class BannerType { Internal = 1, Remote = 2 };

// One usable banner of the server's promo list.
struct BannerInfo {
    QString id;
    BannerType bannerType = BannerType::Remote;
    // The address of the picture, without protocol, or the name of an internal banner.
    QString url;
    // 1 to 3.
    int actionType = 0;
    QString actionString;
    // In seconds.
    float displayedDuration = 0;
};

// Raised with each list that the server sends, even an empty one; launcher/wiring.cpp hands it to the carousel.
inline Event<QList<BannerInfo>> OnPromoListReceived;

void retourDemandePromos(const Json& payload);
