import QtQuick
import Leitmotif

// One question's timer. It grows while its question is played.
AnimatorItem {
    id: cell

    property bool big: false
    readonly property real smallWidth: parent ? (parent.width - behaviour.bigWidth) / Math.max(1, parent.children.length - 1) - Theme.tight : 0
    property real growth: big ? 1 : 0
    readonly property bool marked: behaviour.color.a > 0

    width: smallWidth + growth * (behaviour.bigWidth - smallWidth)
    height: 40

    Behavior on growth { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }

    TimerBehaviour { id: behaviour; progressTween: bar; text: caption; animator: cell }
    TimeProgressTween { id: bar }

    Panel {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 30 + 10 * cell.growth
        radius: Theme.smallRadius
        color: Theme.surface
        borderWidth: 2 * cell.growth
        borderColor: Theme.goldDeep
    }
    // Grown rather than uncovered: a clip of no width, or of less than a pixel, does not always hide what it holds.
    Panel {
        y: track.y
        width: track.width * bar.progress
        height: track.height
        visible: width > 0
        radius: track.radius
        color: cell.marked ? behaviour.color : Theme.goldDeep
    }
    Heading {
        id: caption
        objectName: "timerText"
        anchors { centerIn: parent; verticalCenterOffset: 1 }
        size: Theme.leadSize
        color: cell.marked ? Theme.textOnBright : cell.big ? Theme.text : Theme.muted
    }
    Icon { anchors.centerIn: parent; visible: !caption.visible; name: "close"; size: 24; color: Theme.textOnBright }
}
