import QtQuick
import Leitmotif

// Somebody who wrote to me, filled by InboxPlayerSystem.
Card {
    id: row

    objectName: "inboxRow"
    width: parent ? parent.width : 0
    height: 88

    InboxPlayerBehaviour {
        id: holder
        backgroundImage: row
        avatarIcon: avatar.image
        avatarDetail: avatar.detail
        countryFlag: avatar.flag
        countryCode: country
        playerName: name
        bubbleIcon: bubble
        actionButton: open
        closeButton: erase
        closeIcon: erase.image
    }

    RowAvatar { id: avatar; x: 14; y: 10; ringColor: holder.unread ? Theme.blue : Theme.line }
    TapArea {
        id: open
        x: 98
        width: erase.x - x
        height: row.height
        key: "Row.Chat"
        dimsWhenDisabled: false

        Heading { id: name; y: 14; width: bubble.x - Theme.tight; size: Theme.subtitleSize; shrink: false }
        Row {
            y: 50
            spacing: Theme.gap

            Caption { id: country }
            Caption { objectName: "unread"; visible: holder.unread; key: "Inbox.Unread"; strong: true; color: Theme.blue }
        }
        Icon {
            id: bubble
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            color: holder.unread ? Theme.blue : Theme.text
        }
    }
    IconButton { id: erase; x: row.width - width; y: 8; icon: "delete_outline"; iconSize: 30; key: "Inbox.Delete" }
}
