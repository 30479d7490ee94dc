pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// Rows of cinema seats across its width, however wide: the picture repeats from the middle out, and is never stretched.
Item {
    id: seats

    readonly property real pictureWidth: 540

    height: 120
    clip: true

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            // An odd count, so that one picture sits in the middle as on a narrow screen.
            model: 2 * Math.ceil((seats.width / seats.pictureWidth - 1) / 2) + 1

            Picture { width: seats.pictureWidth; height: seats.height; source: "art/seats" }
        }
    }
}
