#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

#include <QList>

// One usable banner of the server's promo list.
struct PromoEntry {
    QString id;
    QString bannerType;
    QString imageUrl;
    // 1 to 3.
    int actionType = 0;
    QString action;
    // In seconds.
    float displayTime = 0;
};

// Raised with each list that the server sends, even an empty one; launcher/wiring.cpp hands it to the carousel.
inline Event<QList<PromoEntry>> OnPromoListReceived;

void retourDemandePromos(const Json& payload);
