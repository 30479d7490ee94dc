import QtQuick
import Leitmotif

GamePage {
    titleKey: "GameOpponent.Friends"
    actions: TutorialButton { id: help }
    overlay: Tutorial {
        startButton: help
        titleKey: "GameOpponent.Friends"

        TutorialTip { art: "art/modes/friends"; key: "Tuto.Friends.Tabs" }
        TutorialTip { icon: "account_circle"; key: "Tuto.Row.Avatar" }
        TutorialTip { id: chatTip; icon: "chat_bubble_outline"; key: "Tuto.Row.Chat" }
    }

    FriendChoiceScript {
        globalPanel: content
        playerPrefab: OpponentRow {}
        playerParentTransform: list.rows
        scrollbar: list.view
        paginationBehaviour: list.pagination
        skin: OpponentSkins { showCountry: false }
        tutoPanelMess: chatTip
        tabButtons: [ongoing, invite, challenge]
        emptyPanels: [noneOngoing, noneToInvite, noneToChallenge]
    }
    Item {
        id: content

        anchors.fill: parent

        Tabs {
            id: tabs

            width: parent.width

            Tab { id: challenge; objectName: "defier"; key: "Friends.Challenge" }
            Tab { id: invite; objectName: "inviter"; key: "Row.Invite" }
            Tab { id: ongoing; objectName: "encours"; key: "Friends.Ongoing" }
        }
        PagedRows { id: list; anchors { fill: parent; topMargin: tabs.height + Theme.gap } }
        EmptyState { id: noneToChallenge; anchors.centerIn: parent; width: parent.width; visible: false; key: "Friends.NoneToChallenge" }
        EmptyState { id: noneToInvite; anchors.centerIn: parent; width: parent.width; visible: false; key: "Friends.NoneToInvite" }
        EmptyState { id: noneOngoing; anchors.centerIn: parent; width: parent.width; visible: false; key: "Friends.NoneOngoing" }
    }
}
