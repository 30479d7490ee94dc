import QtQuick
import Leitmotif

// A player's enlarged picture, for a page's `overlay`.
Item {
    anchors.fill: parent

    ShowAvatarManager { id: manager; canvas: shade; avatarImage: portrait.image }
    Shade {
        id: shade

        objectName: "avatarZoom"
        visible: false

        TapArea {
            objectName: "Close"
            anchors.fill: parent
            key: "Close"
            pressedScale: 1
            onClicked: manager.Close()

            Avatar { id: portrait; anchors.centerIn: parent; size: 420; ringColor: Theme.gold }
            Icon { anchors { right: parent.right; top: parent.top; margins: Theme.wide } name: "close" }
        }
    }
}
