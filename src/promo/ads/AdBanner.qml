import QtQuick
import Leitmotif

// The house banner, a strip that opens the advertiser's page.
TapArea {
    id: banner

    property HouseAds ads

    objectName: "adBanner"
    anchors.fill: parent
    clip: true
    key: "Ad.Banner"
    pressedScale: 0.99
    onClicked: banner.ads.openBanner()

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
