import QtQuick
import Leitmotif

// A small count on the corner of a button. Hand the badge and its `label` to the controller.
Panel {
    readonly property alias label: count

    width: Math.max(height, count.implicitWidth + 14)
    height: 28
    radius: height / 2
    color: Theme.blue

    Label { id: count; anchors.centerIn: parent; size: Theme.captionSize; strong: true; color: Theme.textOnBright }
}
