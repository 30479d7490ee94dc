import QtQuick
import Leitmotif

// What the window shows: the scene, and above it the objects kept across scenes. Nothing is cut at the canvas's sides,
// so that scenery reaches the window's edges; what slides clips itself.
Item {
    id: canvas

    property real heartbeat

    transformOrigin: Item.TopLeft

    // Qt times a lone pause by the wall clock. An animation that never ends, and draws nothing, keeps it on ours.
    NumberAnimation on heartbeat { from: 0; to: 1; duration: 1000; loops: Animation.Infinite }

    // A pixel more than the room on the left, which may be a pixel narrower than the room on the right.
    Binding { target: Viewport; property: "sideRoom"; value: canvas.x > 0 ? (canvas.x + 1) / canvas.scale : 0 }

    Item { objectName: "sceneLayer"; anchors.fill: parent }
    Item { objectName: "keptLayer"; anchors.fill: parent }
}
