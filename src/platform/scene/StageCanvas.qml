import QtQuick

// What the window shows: the scene, and above it the objects kept across scenes.
Item {
    property real heartbeat

    transformOrigin: Item.TopLeft
    clip: true

    // Qt times a lone pause by the wall clock. An animation that never ends, and draws nothing, keeps it on ours.
    NumberAnimation on heartbeat { from: 0; to: 1; duration: 1000; loops: Animation.Infinite }

    Item { objectName: "sceneLayer"; anchors.fill: parent }
    Item { objectName: "keptLayer"; anchors.fill: parent }
}
