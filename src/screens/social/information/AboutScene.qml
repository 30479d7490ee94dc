import QtQuick
import Leitmotif

GamePage {
    titleKey: "About.Title"

    AboutScript { versionText: version }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.wide }
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Marquee { anchors.horizontalCenter: parent.horizontalCenter }
        Label { id: version; width: parent.width; size: Theme.captionSize; strong: true; centered: true }
        Caption { width: parent.width; key: "About.Text"; centered: true; wrap: true }
    }
    SecondaryButton {
        objectName: "OnButtonPressed"
        anchors.bottom: parent.bottom
        width: parent.width
        icon: "thumb_up"
        key: "About.Facebook"
        onClicked: facebook.OnButtonPressed()

        OpenFacebookPageBehaviour { id: facebook }
    }
}
