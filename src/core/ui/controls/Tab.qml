import QtQuick
import QtQuick.Layouts
import Leitmotif

// One of the tabs in a Tabs bar. Its controller marks the selected one with setIsOn().
ToggleBase {
    id: tab

    property alias key: translator.key
    property alias icon: glyph.name

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    flipsOnClick: false
    opacity: interactable ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checked: isOn
    Accessible.onPressAction: click()

    Translator { id: translator }
    ButtonSound {}

    Panel {
        anchors { fill: parent; margins: Theme.tight }
        radius: Theme.radius - Theme.tight
        visible: tab.isOn || tab.pressed
        color: tab.isOn ? Theme.text : Theme.pressedVeil
    }
    RowLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gap)
        spacing: Theme.tight

        Icon { id: glyph; size: 26; visible: name !== ""; color: caption.color }
        Heading {
            id: caption
            Layout.fillWidth: true
            text: tab.text
            size: 26
            color: tab.isOn ? Theme.textOnBright : Theme.muted
        }
    }
}
