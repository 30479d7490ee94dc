import QtQuick
import Leitmotif

// A player's round picture with his country's flag. Hand `image` and `flag` to the controller.
Item {
    id: avatar

    property real size: 68
    property color ringColor: Theme.line
    readonly property alias image: image
    readonly property alias flag: flag

    implicitWidth: size
    implicitHeight: size

    Panel { anchors.fill: parent; radius: width / 2; color: avatar.ringColor }
    Picture {
        id: image
        anchors { fill: parent; margins: Math.max(2, avatar.width / 32) }
        source: "art/placeholder_avatar"
        crop: true
        radius: width / 2
    }
    Picture {
        id: flag
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: -2 }
        width: Math.min(44, avatar.width * 0.42)
        height: width * 0.75
        radius: 3
    }
}
