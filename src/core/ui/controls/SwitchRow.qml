import QtQuick
import Leitmotif

// A setting that is on or off: its wording and a switch, the whole row being the tap target.
ToggleBase {
    id: toggle

    property alias key: translator.key
    property alias icon: glyph.name
    property alias size: caption.size
    property alias color: card.color

    implicitHeight: Math.max(Theme.tapSize + Theme.tight, caption.implicitHeight + 2 * Theme.gap)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checked: isOn
    Accessible.onToggleAction: click()

    Translator { id: translator }
    ButtonSound {}

    Card { id: card; anchors.fill: parent; highlighted: toggle.pressed }
    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
    Label {
        id: caption
        anchors.verticalCenter: parent.verticalCenter
        x: glyph.name ? glyph.x + glyph.width + Theme.margin : Theme.margin
        width: track.x - x - Theme.gap
        text: toggle.text
        wrap: true
    }
    Panel {
        id: track

        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 72
        height: 40
        radius: height / 2
        color: toggle.isOn ? Theme.blue : Theme.line

        Panel {
            x: toggle.isOn ? track.width - width - y : y
            y: 4
            width: track.height - 2 * y
            height: width
            radius: width / 2
            color: toggle.isOn ? Theme.night : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
