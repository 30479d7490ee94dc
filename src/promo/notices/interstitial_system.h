#pragma once

#include "platform/data/json.h"
#include "promo/notices/interstitial.h"

// The queue of in-game notices. Each entry into the lobby shows the next one. Before Init() everything is ignored.
class InterstitialSystem {
public:
    static inline bool initialized = false;
    // The experience milestones; nothing when their configuration cannot be read.
    static inline std::optional<Json> jsonConfig;

    static void Init();

    static void Add(const InterstitialPtr& notice);
    // The next one in the queue.
    static void Show();
    // That one, ahead of the queue.
    static void Show(const InterstitialPtr& notice);

private:
    static inline bool _showing = false;
    static inline QList<InterstitialPtr> _interstitials;
};
