import QtQuick
import Leitmotif

// A line to type in; `key` is the hint shown while it is empty, and its accessible name.
InputFieldBase {
    id: field

    property alias key: hint.key
    property alias icon: glyph.name
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment

    implicitWidth: 200
    implicitHeight: Theme.tapSize
    opacity: interactable ? 1 : Theme.disabledOpacity

    // Both ways by hand: typing would break a binding.
    onTextChanged: if (input.text !== text) input.text = text

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.night
        borderWidth: 2
        borderColor: input.activeFocus ? Theme.blue : Theme.line
    }
    MouseArea { anchors.fill: parent; cursorShape: Qt.IBeamCursor; onPressed: input.forceActiveFocus() }
    Icon { id: glyph; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 28; color: Theme.muted }
    Label {
        id: hint
        anchors.fill: input
        visible: !input.displayText
        color: Theme.muted
        horizontalAlignment: field.horizontalAlignment
    }
    TextInput {
        id: input

        anchors { fill: parent; leftMargin: Theme.margin + (glyph.name ? 40 : 0); rightMargin: Theme.margin }
        enabled: field.interactable
        clip: true
        color: Theme.text
        selectionColor: Theme.blue
        selectedTextColor: Theme.textOnBright
        font { family: Theme.textFont; pixelSize: Theme.bodySize }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        activeFocusOnTab: true

        Accessible.role: Accessible.EditableText
        Accessible.name: hint.text
        Accessible.passwordEdit: field.masked

        onTextChanged: field.text = text
        onAccepted: field.accepted()
        onVisibleChanged: if (!visible) focus = false
    }
}
