pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// Where to find a track and its film.
Column {
    id: links

    readonly property alias behaviour: widgets

    component Group: Column {
        property alias key: heading.key
        readonly property alias buttons: flow

        width: parent.width
        spacing: Theme.tight

        Caption { id: heading; strong: true }
        Flow { id: flow; width: parent.width; spacing: Theme.gap }
    }

    spacing: Theme.gap

    StoreLinksBehaviour {
        id: widgets
        mainPanel: links
        audioPanel: audio
        videoPanel: video
        audioButtonsParent: audio.buttons
        videoButtonsParent: video.buttons
        linkPrefab: TapArea {
            id: link
            objectName: "link"
            width: (links.width - Theme.gap) / 2

            Card { anchors.fill: parent; highlighted: link.pressed; outlined: true }
            Picture { id: logo; x: Theme.gap; y: x; width: 48; height: 48; sprite: link.sprite }
            Label { anchors { left: logo.right; leftMargin: Theme.gap; verticalCenter: logo.verticalCenter } text: link.text; strong: true }
            Icon { x: link.width - width - Theme.gap; anchors.verticalCenter: logo.verticalCenter; name: "open_in_new"; size: 22; color: Theme.muted }
        }
    }

    Group { id: audio; key: "Track.AudioLinks" }
    Group { id: video; key: "Track.VideoLinks" }
}
