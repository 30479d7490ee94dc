import QtQuick
import Leitmotif

// Who I am and what I own, and the buttons at the head of the lobby.
Item {
    readonly property alias helpButton: help

    implicitHeight: 96

    LobbyPlayerScript { myAvatar: avatar.image; myFlag: avatar.flag; myName: name }
    GoldScript { gold: purse.label }
    Avatar { id: avatar; anchors.verticalCenter: parent.verticalCenter; size: 72; ringColor: Theme.gold }
    Heading { id: name; x: avatar.width + 14; y: 12; width: buttons.x - x; size: 34 }
    GoldAmount { id: purse; x: name.x; y: 52; size: 26 }
    Row {
        id: buttons

        anchors { right: parent.right; rightMargin: -Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: -Theme.tight

        XPButton {}
        TutorialButton { id: help }
        IconButton {
            objectName: "settingsButton"
            icon: "settings"
            key: "Lobby.Settings"
            tint: Theme.muted
            onClicked: Navigation.goToScene("Settings")
        }
    }
}
