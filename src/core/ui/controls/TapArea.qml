import QtQuick
import Leitmotif

// What every button shares: its name (`key`, or a `text` from its controller), click, pressed and disabled looks.
// Use it directly to make any content tappable.
ButtonBase {
    id: button

    property alias key: translator.key
    property bool dimsWhenDisabled: true
    property real pressedScale: 0.96

    implicitWidth: Theme.tapSize
    implicitHeight: Theme.tapSize
    scale: pressed ? pressedScale : 1
    opacity: interactable || !dimsWhenDisabled ? 1 : Theme.disabledOpacity

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: click()

    Behavior on scale { enabled: !button.pressed; NumberAnimation { duration: Theme.quick } }

    Translator { id: translator }
    ButtonSound {}
}
