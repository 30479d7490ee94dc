#pragma once

#include "platform/ui/sprite.h"
#include "promo/carousel/action_manager.h"
#include "promo/carousel/internal_banner_behaviour.h"
#include "responses/promo_list.h"

// One banner as the carousel shows it.
struct Banner {
    QString id;
    // Null for a remote banner, which has a picture instead.
    const InternalBannerBehaviour* internal = nullptr;
    ActionType actionType = ActionType::Game;
    Action action;
    float displayedDuration = 0;
    Sprite sprite = {};
};

// Turns the server's list, or the internal banners when there is none, into the carousel's list.
class BannerBuilder {
public:
    static inline Event<QList<Banner>> OnBannersBuilt;

    static void Init(const QList<InternalBannerBehaviour*>& internalBanners) { _internalBanners = internalBanners; }
    // Raises OnBannersBuilt at once, or when the pictures have been downloaded.
    static void SetList(const QList<BannerInfo>& list = {});

private:
    static void useInternalBanners();
    static void onDownloadsEnded(bool complete);

    static inline QList<InternalBannerBehaviour*> _internalBanners;
    static inline QList<Banner> _banners;
    // The positions in _banners of those whose picture could not be had.
    static inline QSet<qsizetype> _failed;
    static inline Lifetime _downloads;
};
