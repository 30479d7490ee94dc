import QtQuick
import Leitmotif

// The challenges that await my move, on the corner of its parent: the button that leads back to them. On a way back it
// reads as what waits where the arrow leads, where beside the arrow it would read as a count of the screen's title.
// Hand `script` to the screen's controller, or set `automatic`.
Item {
    property alias automatic: script.automatic
    readonly property alias script: script

    anchors.fill: parent

    BadgeScript { id: script; bubble: badge; counter: badge.label }
    Badge { id: badge; objectName: "matchBadge"; anchors { right: parent.right; top: parent.top; margins: 2 } visible: false }
}
