import QtQuick
import Leitmotif

// The play button of a track panel, the excerpt's progress, and the heart.
Card {
    id: player

    required property MovieActionDispatcher actions
    required property MusicProgressTween bar
    readonly property alias playState: play
    readonly property alias pauseState: pause
    readonly property alias loadState: loading
    readonly property alias likeMark: liked
    readonly property alias heartIcon: heart.image
    readonly property alias dislikeMark: notLiked
    readonly property alias heartPlusIcon: hollowHeart.image
    readonly property alias serviceMark: synced

    height: 96
    radius: height / 2

    TapArea {
        id: button
        objectName: "PlayMusic"
        x: Theme.gap
        y: x
        key: play.visible ? "Track.Play" : "Track.Stop"
        onClicked: player.actions.PlayMusic(play.visible)

        Panel { anchors.fill: parent; radius: width / 2; color: Theme.text }
        Icon { id: play; anchors.centerIn: parent; name: "play_arrow"; size: 48; color: Theme.textOnBright }
        Icon { id: pause; anchors.centerIn: parent; name: "pause"; size: 44; color: Theme.textOnBright; visible: false }
        Icon {
            id: loading
            anchors.centerIn: parent
            name: "autorenew"
            size: 40
            color: Theme.textOnBright
            visible: false

            NumberAnimation on rotation { running: loading.visible; from: 0; to: 360; duration: 900; loops: Animation.Infinite }
        }
    }

    Panel {
        id: groove
        anchors { left: button.right; leftMargin: Theme.margin; right: liked.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        height: 8
        radius: height / 2
        color: Theme.line

        Panel { id: fill; width: groove.width * player.bar.progress; height: groove.height; radius: groove.radius; color: Theme.gold }
        Picture { anchors.centerIn: needle; width: 72; height: 72; source: "art/glow"; visible: player.bar.isRunning }
        Panel { id: needle; x: fill.width - radius; y: -5; width: 18; height: 18; radius: 9; color: Theme.goldLight }
    }

    Item {
        id: liked
        x: player.width - width - Theme.gap
        y: Theme.gap
        width: Theme.tapSize
        height: width

        IconButton {
            id: heart
            objectName: "Like"
            icon: "favorite"
            iconSize: 44
            tint: Theme.heart
            key: "Track.Unlike"
            onClicked: player.actions.Like(false)
        }
    }
    Item {
        id: notLiked
        anchors.fill: liked

        IconButton {
            id: hollowHeart
            objectName: "Like"
            icon: "favorite_border"
            iconSize: 44
            key: "Track.Like"
            onClicked: player.actions.Like(true)
        }
    }
    Icon { id: synced; x: liked.x + 50; y: liked.y + 46; name: "sync"; size: 22; color: Theme.blue }
}
