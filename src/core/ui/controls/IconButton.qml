import QtQuick
import Leitmotif

// A button that shows only an icon; `key` names it for those who cannot see it.
TapArea {
    id: button

    property alias icon: glyph.name
    property alias tint: glyph.color
    property alias iconSize: glyph.size
    // For a controller that changes the icon.
    readonly property alias image: glyph
    property bool filled: false

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 2 * Theme.tight
        height: width
        radius: width / 2
        visible: button.filled || button.pressed
        color: button.pressed ? Theme.pressedVeil : Theme.raised
    }
    Icon { id: glyph; anchors.centerIn: parent }
}
