import QtQuick
import Leitmotif

// A row of a menu: an icon, its wording, an optional value and a chevron.
TapArea {
    id: row

    property alias icon: glyph.name
    readonly property alias value: value

    implicitHeight: Theme.tapSize + Theme.tight
    pressedScale: 0.99

    Card { anchors.fill: parent; highlighted: row.pressed }
    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
    Label {
        anchors { left: glyph.right; leftMargin: Theme.margin; right: value.left; verticalCenter: parent.verticalCenter }
        text: row.text
    }
    Caption {
        id: value
        anchors { right: chevron.left; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, row.width / 3)
        visible: text !== ""
    }
    Icon {
        id: chevron
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.muted
    }
}
