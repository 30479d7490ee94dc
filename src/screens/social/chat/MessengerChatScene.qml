import QtQuick
import Leitmotif

GamePage {
    id: page

    actions: [
        IconButton {
            objectName: "lobbyButton"
            icon: "home"
            key: "Chat.Lobby"
            tint: Theme.muted
            onClicked: Navigation.goToScene("Lobby")

            MatchBadge { id: badge }
        },
        TutorialButton { id: help }
    ]
    overlay: Tutorial {
        startButton: help
        titleKey: "Tuto.Chat.Title"

        TutorialTip { icon: "translate"; key: "Tuto.Chat.Translate" }
        TutorialTip { icon: "play_arrow"; key: "Tuto.Chat.Play" }
        TutorialTip { icon: "block"; key: "Tuto.Chat.Block" }
    }
    titleKey: "Row.Chat"

    MessengerChatScript {
        id: script
        globalPanel: content
        countryFlag: avatar.flag
        countryCode: country
        avatarIcon: avatar.image
        avatarDetail: avatar.detail
        playerName: name
        scrollRect: list
        bubbleParent: list.content
        opponentPrefab: PartnerBubble {}
        playerPrefab: ChatBubble {
            id: own
            mine: true
            message: holder

            PlayerChatAreaBehaviour { id: holder; primaryText: own.words }
        }
        inputField: input
        sendMessageButton: send
        badgeScript: badge.script
    }
    KeyboardManager { movables: [content]; tweenPosY: 380 }

    Item {
        id: content
        anchors.fill: parent

        Card {
            id: partner
            width: parent.width
            height: Theme.rowHeight

            RowAvatar { id: avatar; x: 14; y: Theme.gap }
            Heading { id: name; x: 98; y: 16; width: block.x - x; size: Theme.subtitleSize; shrink: false }
            Caption { id: country; x: name.x; y: 52; visible: text !== "" }
            IconButton {
                id: block
                objectName: "BlacklistOpponentAction"
                x: play.x - width
                y: play.y
                icon: script.blocked ? "lock_open" : "block"
                iconSize: 28
                tint: script.blocked ? Theme.blue : Theme.muted
                key: script.blocked ? "Chat.Unblock" : "Chat.Block"
                onClicked: script.BlacklistOpponentAction()
            }
            SecondaryButton {
                id: play
                objectName: "Play"
                x: parent.width - width - 14
                y: 10
                width: 116
                faceHeight: 52
                size: 26
                color: Theme.blue
                edgeColor: Theme.blue
                textColor: Theme.textOnBright
                key: "Play"
                onClicked: script.Play()
            }
        }
        ScrollArea {
            id: list
            anchors { top: partner.bottom; bottom: input.top; margins: Theme.gap }
            width: parent.width
        }
        EmptyState { anchors.centerIn: list; width: parent.width; visible: script.empty; art: "art/popup/message"; key: "Chat.Empty" }
        TextField {
            id: input
            anchors { left: parent.left; right: send.left; rightMargin: Theme.gap; bottom: parent.bottom }
            key: script.blocked ? "Chat.Blocked" : "Chat.Write"
            onAccepted: script.SendMessageAction()
        }
        PrimaryButton {
            id: send
            objectName: "SendMessageAction"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 84
            iconOnly: true
            icon: "send"
            key: "Login.Send"
            onClicked: script.SendMessageAction()
        }
    }
}
