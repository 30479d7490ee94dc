import QtQuick
import Leitmotif

// The ad layer, and what its stand-in network shows: a house banner and a page that can be closed. The page is made
// the first time it shows, then kept, as many runs never show it; the banner once the first screen is up.
Item {
    anchors.fill: parent

    HouseAds { id: ads }
    AdManager { sdk: ads }

    Deferred {
        id: banner

        y: ads.bannerAtTop ? 0 : parent.height - height
        width: parent.width
        height: ads.bannerHeight
        visible: ads.bannerShown
        // The lobby shows it at once.
        ahead: true
        content: Component { AdBanner {} }
        onItemChanged: (item as AdBanner).ads = ads
    }

    // Beside the strip, not in it, which would cut it at the canvas's sides.
    Shade { anchors.fill: banner; visible: banner.visible && SceneShade.up; onPressed: SceneShade.press() }

    Deferred {
        anchors.fill: parent
        visible: ads.pageShown
        content: Component { AdPage {} }
        onItemChanged: (item as AdPage).ads = ads
    }
}
