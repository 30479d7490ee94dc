import QtQuick
import Leitmotif

GamePage {
    titleKey: "Contact.Title"

    NotificationsScript { id: script; addressText: address }

    Column {
        anchors { centerIn: parent; verticalCenterOffset: -Theme.tapSize }
        width: parent.width
        spacing: Theme.margin

        EmptyState { width: parent.width; art: "art/popup/message"; key: "Contact.Text" }
        Label { id: address; width: parent.width; size: Theme.leadSize; strong: true; centered: true; shrink: true }
    }
    PrimaryButton {
        objectName: "EnvoiMail"
        anchors.bottom: parent.bottom
        width: parent.width
        icon: "mail_outline"
        key: "Contact.Write"
        onClicked: script.EnvoiMail()
    }
}
