import QtQuick
import Leitmotif

// Darkens what lies under it and keeps taps from it. It darkens the scenery beside the canvas as well, out to the
// window's edges; its children stay on the canvas.
Item {
    property alias color: veil.color

    // A press anywhere on it.
    signal pressed()

    anchors.fill: parent

    Rectangle {
        id: veil
        anchors { fill: parent; leftMargin: -Viewport.sideRoom; rightMargin: -Viewport.sideRoom }
        color: Theme.shade
    }
    MouseArea { anchors.fill: veil; onPressed: parent.pressed(); onWheel: wheel => wheel.accepted = true }
}
