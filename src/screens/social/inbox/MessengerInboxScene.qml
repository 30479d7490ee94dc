import QtQuick
import Leitmotif

GamePage {
    id: page

    titleKey: "PopupMessagerieTitre"
    actions: TutorialButton { id: help }
    overlay: Tutorial {
        startButton: help
        titleKey: "Tuto.Inbox.Title"

        TutorialTip { icon: "mark_chat_unread"; key: "Tuto.Inbox.Open" }
        TutorialTip { icon: "chat_bubble_outline"; key: "Tuto.Inbox.Start" }
        TutorialTip { icon: "speaker_notes_off"; key: "Tuto.Inbox.Quiet" }
    }

    MessengerInboxScript {
        id: script
        globalPanel: content
        senderPrefab: InboxRow {}
        senderParentPanel: list.rows
        paginationBehaviour: list.pagination
        messengerDisabledPanel: switchedOff
        noMessagePanel: empty
        badgeScript: badge.script
        skin: InboxPlayerSkinBehaviour {
            unreadMessageSkin: RowSkin { backgroundColor: Theme.raised; closeColor: Theme.muted }
            readMessageSkin: RowSkin { backgroundColor: Theme.surface; closeColor: Theme.muted }
        }
    }
    MatchBadge { id: badge; parent: page.backButton }

    Item {
        id: content
        anchors.fill: parent

        PagedRows { id: list; anchors { fill: parent; bottomMargin: power.height + Theme.gap } }
        EmptyState { id: empty; anchors.centerIn: list; width: parent.width; visible: false; art: "art/popup/message"; key: "Inbox.Empty" }
        EmptyState { id: switchedOff; anchors.centerIn: list; width: parent.width; visible: false; art: "art/popup/blocked"; key: "Inbox.Off" }
        SwitchRow {
            id: power
            objectName: "MessengerButtonAction"
            anchors.bottom: parent.bottom
            width: parent.width
            icon: "forum"
            key: "Inbox.Switch"
            flipsOnClick: false
            isOn: script.messengerEnabled
            onClicked: script.MessengerButtonAction()
        }
    }
}
