import QtQuick
import Leitmotif

// Who I am, like a cinema's membership card.
Panel {
    id: panel

    // Kept free at the right, for a chevron.
    property real rightPadding: Theme.margin

    width: parent.width
    height: 132
    radius: Theme.radius
    across: true
    startColor: Theme.velvet
    color: Qt.darker(Theme.velvet, 1.7)

    AccountPanelScript { playerAvatar: avatar.image; playerName: name; playerEmail: email; playerBirthDate: birthDate }

    Avatar { id: avatar; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: 92; ringColor: Theme.gold }
    Column {
        anchors { left: avatar.right; leftMargin: Theme.margin; right: parent.right; rightMargin: panel.rightPadding }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Heading { id: name; width: parent.width }
        Caption { id: email; width: parent.width; color: Theme.text }
        Caption { id: birthDate; width: parent.width; color: Theme.goldLight }
    }
}
