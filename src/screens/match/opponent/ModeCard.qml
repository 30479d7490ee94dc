import QtQuick
import QtQuick.Layouts
import Leitmotif

// One way to play: a drawing, its name and a sentence. Its children lie at its right end, in `reserved` units.
TapArea {
    id: mode

    property alias art: drawing.source
    property alias hintKey: hint.key
    property bool featured: false
    property real reserved: Theme.iconSize
    readonly property alias drawing: drawing

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.maximumHeight: 190
    pressedScale: 0.98

    Card { anchors.fill: parent; highlighted: mode.featured || mode.pressed; borderWidth: 2; borderColor: mode.featured ? Theme.gold : Theme.line }
    Picture { id: drawing; x: 16; anchors.verticalCenter: parent.verticalCenter; width: Math.min(116, mode.height - 24); height: width }
    Column {
        anchors { left: drawing.right; leftMargin: 16; right: parent.right; rightMargin: mode.reserved + Theme.margin }
        anchors.verticalCenter: parent.verticalCenter

        Heading { width: parent.width; text: mode.text; size: 36; color: mode.featured ? Theme.goldLight : Theme.text }
        Caption { id: hint; width: parent.width; wrap: true }
    }
    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        visible: mode.reserved === Theme.iconSize
        name: "chevron_right"
        color: Theme.muted
    }
}
