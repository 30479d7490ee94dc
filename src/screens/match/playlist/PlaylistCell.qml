import QtQuick
import Leitmotif

// One playlist: its icon, its title, my stars on it and its heart.
Item {
    anchors.fill: parent

    PlaylistCellView {
        id: cell
        mainButton: main
        heartButton: heart
        iconImage: cover
        titleText: title
        symbols: stars
        pricePanel: price
        priceText: price.label
        comingPanel: coming
    }

    TapArea {
        id: main
        objectName: "SelectPlaylist"
        anchors.fill: parent
        pressedScale: 0.99
        dimsWhenDisabled: false
        onClicked: cell.SelectPlaylist()

        Card { anchors.fill: parent; highlighted: main.pressed || cell.lastPlayed; outlined: cell.lastPlayed }
        Picture {
            id: cover
            x: 8
            y: 8
            width: height
            height: parent.height - 16
            radius: Theme.smallRadius + 2
            opacity: main.interactable ? 1 : Theme.disabledOpacity
        }
        Heading {
            id: title
            anchors { left: cover.right; leftMargin: Theme.margin - 4; right: parent.right; rightMargin: Theme.tapSize }
            y: 10
            size: Theme.subtitleSize
            color: main.interactable ? Theme.text : Theme.muted
        }
        SymbolRow { id: stars; x: title.x; y: 48 }
        GoldAmount { id: price; x: title.x; y: 46; size: Theme.leadSize }
        Caption { id: coming; x: title.x; y: 48; key: "GameChoice.Coming" }
        Caption {
            anchors { left: stars.right; leftMargin: Theme.gap; verticalCenter: stars.verticalCenter }
            visible: cell.lastPlayed
            key: "GameChoice.LastPlayed"
        }
        IconButton {
            id: heart
            objectName: "LikePlaylist"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            icon: cell.liked ? "favorite" : "favorite_border"
            tint: cell.liked ? Theme.goldLight : Theme.muted
            key: cell.liked ? "GameChoice.Unlike" : "GameChoice.Like"
            onClicked: cell.LikePlaylist()
        }
    }
}
