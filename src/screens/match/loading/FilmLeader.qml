import QtQuick
import QtQuick.Shapes
import Leitmotif

// The countdown at the head of a reel: each new `number` pops up and a hand sweeps once around it.
Item {
    id: leader

    readonly property alias number: digit
    property real sweep: 0

    width: 240
    height: 240

    Picture { anchors.centerIn: parent; width: 460; height: 460; source: "art/glow" }
    Panel { anchors.fill: parent; radius: width / 2; color: Theme.night }
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            fillColor: Theme.velvet

            PathAngleArc {
                centerX: leader.width / 2
                centerY: centerX
                radiusX: centerX - 3
                radiusY: radiusX
                startAngle: -90
                sweepAngle: leader.sweep
            }
            PathLine { x: leader.width / 2; y: x }
        }
    }
    Rectangle { anchors.centerIn: parent; width: parent.width; height: 2; color: Theme.pressedVeil }
    Rectangle { anchors.centerIn: parent; width: 2; height: parent.height; color: Theme.pressedVeil }
    Panel { anchors.fill: parent; radius: width / 2; color: "transparent"; borderWidth: 6; borderColor: Theme.gold }
    Panel {
        anchors { fill: parent; margins: Theme.margin }
        radius: width / 2
        color: "transparent"
        borderWidth: 2
        borderColor: Theme.goldDeep
    }
    Heading { id: digit; anchors { centerIn: parent; verticalCenterOffset: 6 } size: 170; onTextChanged: beat.restart() }

    ParallelAnimation {
        id: beat

        NumberAnimation { target: leader; property: "sweep"; from: 0; to: 360; duration: 1000 }
        NumberAnimation { target: digit; property: "scale"; from: 1.7; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
}
