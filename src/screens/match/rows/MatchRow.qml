import QtQuick
import Leitmotif

// A pending challenge or a saved opponent, filled by MatchPanelSystem.
Card {
    id: row

    readonly property real textLeft: 100

    objectName: "matchRow"
    width: parent ? parent.width : 0
    height: 124

    MatchPanelBehaviour {
        id: holder

        backgroundImage: row
        avatarIcon: avatar.image
        avatarDetail: avatar.detail
        countryFlag: avatar.flag
        countryCode: country
        closeButton: close
        closeIcon: close.image
        messengerButton: chat
        bubbleIcon: chat.image
        opponentName: name
        opponentScore: his
        vsText: versus
        vsColon: colon
        playerName: me
        playerScore: mine
        playlistPanel: playlist
        playlistIcon: category
        playlistTitle: title
        gamePanel: game
        gameText: status
    }
    RowAvatar { id: avatar; x: 16; y: 16 }
    Caption { id: country; x: avatar.x; y: 90; width: avatar.width; centered: true; opacity: 0.7 }
    Caption { id: versus; x: row.textLeft; anchors.baseline: name.baseline; key: "Row.Versus" }
    Heading {
        id: name

        x: versus.x + versus.width + Theme.tight
        y: 14
        width: (chat.visible ? chat.x : close.x) - x
        size: Theme.subtitleSize
        shrink: false
    }
    Row {
        x: row.textLeft
        y: 52
        spacing: Theme.tight

        Caption { id: me; anchors.baseline: mine.baseline; key: "Row.Me" }
        Heading { id: mine; size: Theme.leadSize }
        Heading { id: colon; size: Theme.leadSize; text: ":" }
        Heading { id: his; size: Theme.leadSize }
    }
    Item {
        id: playlist

        x: row.textLeft
        y: 86
        width: game.x - x - Theme.tight

        Icon { id: category; size: 22; color: title.color }
        Caption { id: title; x: 28; width: parent.width - x; height: category.height; size: 15 }
    }
    IconButton { id: chat; x: close.x - width; width: 64; height: 60; iconSize: 28; key: "Row.Chat" }
    IconButton { id: close; x: row.width - width; width: 64; height: 60; icon: "close"; iconSize: 26; key: "Row.Remove" }
    TapArea {
        id: game

        x: row.width - width - 14
        y: 54
        width: 140
        height: 70
        text: status.text
        dimsWhenDisabled: false

        Panel {
            anchors { fill: parent; topMargin: Theme.tight; bottomMargin: 14 }
            radius: Theme.smallRadius + 4
            visible: game.interactable
            color: holder.gameButtonColor
        }
        Heading {
            id: status

            anchors { fill: parent; margins: Theme.tight; bottomMargin: Theme.gap }
            size: game.interactable ? 28 : Theme.leadSize
            opacity: game.interactable ? 1 : 0.7
            centered: true
        }
    }
}
