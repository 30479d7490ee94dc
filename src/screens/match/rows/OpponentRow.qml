import QtQuick
import Leitmotif

// A possible opponent, filled by OpponentPanelSystem.
Card {
    id: row

    objectName: "opponentRow"
    width: parent ? parent.width : 0
    height: Theme.rowHeight

    OpponentPanelBehaviour {
        id: holder

        backgroundImage: row
        avatarIcon: avatar.image
        avatarDetail: avatar.detail
        countryFlag: avatar.flag
        countryCode: country
        playerName: name
        bubblePanel: chat
        bubbleIcon: chat.image
        playPanel: play
        alreadyChallengedPanel: challenged
    }
    RowAvatar { id: avatar; x: 14; y: Theme.gap }
    Heading {
        id: name

        x: 98
        y: (row.height - height - (country.visible ? country.height : 0)) / 2
        width: (chat.visible ? chat.x : play.x - Theme.tight) - x
        size: Theme.subtitleSize
        shrink: false
    }
    Caption { id: country; x: name.x; anchors.top: name.bottom }
    IconButton { id: chat; x: play.x - width; y: play.y; width: 64; iconSize: 28; key: "Row.Chat" }
    SecondaryButton {
        id: play

        x: row.width - width - 14
        y: (row.height - height) / 2
        width: 132
        faceHeight: 52
        size: 26
        color: Theme.blue
        edgeColor: Theme.blue
        textColor: Theme.textOnBright
        key: holder.invitable ? "Row.Invite" : "Play"
    }
    Caption { id: challenged; anchors.fill: play; key: "Row.AlreadyChallenged"; centered: true; wrap: true }
}
