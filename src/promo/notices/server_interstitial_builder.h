#pragma once

#include "platform/data/json.h"
#include "promo/notices/interstitial.h"

// Reads the notice that the server may add to any answer.
class ServerInterstitialBuilder {
public:
    // Null without a title or a text. A new gold balance in the record is applied at once.
    static InterstitialPtr Create(const Json& record);
};
