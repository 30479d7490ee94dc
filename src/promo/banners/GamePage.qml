import QtQuick
import Leitmotif

// A page after the login: it keeps room for the ad and promo strips. Its overlay stays clear of them too.
Page {
    topInset: (topAd.visible ? topAd.height : 0) + (topPromo.visible ? topPromo.height : 0)
    bottomInset: bottom.visible ? bottom.height : 0

    scenery: [
        Item { id: topAd },
        Item { id: topPromo; height: Theme.stripHeight },
        Item { id: bottom; height: Theme.stripHeight },
        BannersAreaManager { topAdArea: topAd; topPromoArea: topPromo; bottomArea: bottom }
    ]
}
