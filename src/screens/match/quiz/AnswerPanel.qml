import QtQuick
import Leitmotif

// One candidate title. The opponent's avatar lands on its left end, mine on its right.
TapArea {
    id: panel

    readonly property bool marked: behaviour.color.a > 0

    component Marker: Avatar {
        anchors.verticalCenter: parent.verticalCenter
        size: 56
        ringColor: Theme.text
        scale: opacity > 0 ? 1 : 2.6

        Behavior on scale { NumberAnimation { duration: 420; easing.type: Easing.OutBounce } }
    }

    objectName: "answer"
    width: parent ? parent.width : 0
    height: parent ? (parent.height - 3 * Theme.gap) / 4 : 0
    dimsWhenDisabled: false
    pressedScale: 0.98
    onMarkedChanged: bump.restart()

    AnswerPanelBehaviour { id: behaviour; button: panel; leftAvatar: his.image; rightAvatar: mine.image }

    Panel {
        id: face
        anchors.fill: parent
        radius: Theme.radius
        color: panel.marked ? behaviour.color : behaviour.textAlpha ? Theme.night : panel.pressed ? Theme.line : Theme.raised
        borderWidth: 2
        borderColor: panel.marked ? Qt.lighter(behaviour.color, 1.25) : behaviour.textAlpha ? Theme.surface : Theme.line

        Behavior on color { ColorAnimation { duration: Theme.quick } }
        NumberAnimation { id: bump; target: face; property: "scale"; from: 1.06; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }
    Label {
        anchors { fill: parent; leftMargin: Theme.tapSize; rightMargin: Theme.tapSize }
        text: panel.text
        size: text.length > 48 ? Theme.captionSize : text.length > 26 ? Theme.bodySize : Theme.leadSize
        color: panel.marked ? Theme.textOnBright : Theme.text
        opacity: behaviour.textAlpha ? 0.2 : 1
        strong: true
        centered: true
        wrap: true
        maxLines: 2

        Behavior on opacity { NumberAnimation { duration: Theme.slow } }
    }
    Marker { id: his; objectName: "opponentMarker"; x: 10; opacity: behaviour.leftAlpha; visible: opacity > 0 }
    Marker { id: mine; objectName: "myMarker"; x: panel.width - width - 10; opacity: behaviour.rightAlpha; visible: opacity > 0 }
}
