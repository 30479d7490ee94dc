import QtQuick
import QtQuick.Layouts
import Leitmotif

// A button of the lobby's bottom bar, which leads to another area of the game.
TapArea {
    id: door

    property alias icon: glyph.name
    readonly property alias image: glyph

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    Icon { id: glyph; y: Theme.gap; anchors.horizontalCenter: parent.horizontalCenter; size: 32 }
    Caption { y: 48; width: parent.width; text: door.text; size: 16; centered: true; shrink: true }
}
