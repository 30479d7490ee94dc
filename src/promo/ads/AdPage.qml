import QtQuick
import Leitmotif

// The house interstitial, a page that can be closed.
Shade {
    id: page

    property HouseAds ads

    objectName: "adPage"
    color: Theme.night

    Picture { anchors.centerIn: poster; width: 540; height: 540; source: "art/rays" }
    Picture { id: poster; anchors { centerIn: parent; verticalCenterOffset: -130 } width: 380; height: 380; source: "art/banners/interstitial" }
    Column {
        anchors { top: poster.bottom; left: parent.left; right: parent.right; margins: Theme.wide }
        spacing: Theme.margin

        Heading { width: parent.width; key: "Ad.Headline"; size: Theme.scoreSize; centered: true }
        Label { width: parent.width; key: "Ad.PageText"; color: Theme.muted; centered: true; wrap: true }
        PrimaryButton { objectName: "closeAd"; width: parent.width; key: "Ad.Close"; onClicked: page.ads.closePage() }
    }
}
