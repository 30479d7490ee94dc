import QtQuick
import Leitmotif

// The ad layer, and what its stand-in network shows: a house banner and a page that can be closed.
Item {
    anchors.fill: parent

    HouseAds { id: ads }
    AdManager { sdk: ads }

    // Made the first time it shows, then kept, like the page below.
    Deferred {
        id: banner

        y: ads.bannerAtTop ? 0 : parent.height - height
        width: parent.width
        height: ads.bannerHeight
        visible: ads.bannerShown
        content: TapArea {
            objectName: "adBanner"
            anchors.fill: parent
            clip: true
            key: "Ad.Banner"
            pressedScale: 0.99
            onClicked: ads.openBanner()

            Card {
                anchors { fill: parent; margins: Theme.gap; leftMargin: Theme.margin; rightMargin: Theme.margin }
                radius: Theme.smallRadius
                color: Theme.night
                outlined: true

                Picture { id: snack; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "art/popcorn" }
                Column {
                    anchors { left: snack.right; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

                    Heading { width: parent.width; key: "Ad.Headline"; size: 26; color: Theme.muted }
                    Caption { width: parent.width; key: "Ad.StandIn"; shrink: true }
                }
            }
        }
    }

    // Beside the strip, not in it, which would cut it at the canvas's sides.
    Shade { anchors.fill: banner; visible: banner.visible && SceneShade.up }

    // Made the first time it shows, then kept: many runs never show it.
    Deferred {
        anchors.fill: parent
        visible: ads.pageShown
        content: Shade {
            objectName: "adPage"
            color: Theme.night

            Picture { anchors.centerIn: poster; width: 540; height: 540; source: "art/rays" }
            Picture { id: poster; anchors { centerIn: parent; verticalCenterOffset: -130 } width: 380; height: 380; source: "art/banners/interstitial" }
            Column {
                anchors { top: poster.bottom; left: parent.left; right: parent.right; margins: Theme.wide }
                spacing: Theme.margin

                Heading { width: parent.width; key: "Ad.Headline"; size: Theme.scoreSize; centered: true }
                Label { width: parent.width; key: "Ad.PageText"; color: Theme.muted; centered: true; wrap: true }
                PrimaryButton { objectName: "closeAd"; width: parent.width; key: "Ad.Close"; onClicked: ads.closePage() }
            }
        }
    }
}
