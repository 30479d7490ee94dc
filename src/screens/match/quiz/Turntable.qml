import QtQuick
import Leitmotif

// The gold disc under its tone arm, drawn at 300 units and scaled by the scene. Hand `tween` to the controller.
Item {
    id: turntable

    property bool playing: false
    readonly property alias tween: spin

    width: 300
    height: 300

    NumberAnimation on opacity { running: turntable.visible; from: 0; to: 1; duration: Theme.slow }

    Picture {
        anchors.centerIn: parent
        width: 520
        height: 520
        source: "art/glow"
        opacity: turntable.playing ? 0.9 : 0.3

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }
    Picture {
        anchors.fill: parent
        source: "art/disc"

        RotateTween { id: spin; duration: 1.8 }
    }
    Picture { anchors.fill: parent; source: "art/disc_sheen" }
    Picture {
        x: 300 - pivot.origin.x
        y: 30 - pivot.origin.y
        width: 120
        height: 250
        source: "art/tone_arm"
        transform: Rotation {
            id: pivot
            origin { x: 80; y: 46 }
            angle: turntable.playing ? 0 : -20

            Behavior on angle { NumberAnimation { duration: Theme.slow; easing.type: Easing.InOutQuad } }
        }
    }
}
