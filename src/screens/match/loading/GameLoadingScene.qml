import QtQuick
import Leitmotif

GamePage {
    hasHeader: false
    scenery: Spotlights {}

    GameLoadingScript {
        header: players.header
        playlistIcon: cover
        playlistTitle: title
        loadingPanel: preparing
        countdownAnimPanel: leader
        countdownNumber: leader.number
        countdownText: ready
        back: leave
        countdownSound: "clap"
        tickSound: "countdown_tick"
        goSound: "countdown_go"
    }

    Item {
        anchors.centerIn: parent
        width: parent.width
        height: Math.min(parent.height - Theme.margin, 800)

        Picture { id: cover; anchors.horizontalCenter: parent.horizontalCenter; width: 110; height: 110; radius: Theme.radius }
        Heading { id: title; y: cover.height + Theme.gap; width: parent.width; centered: true }
        FaceOff { id: players; y: parent.height * 0.27 }
        FilmLeader {
            id: leader
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.wide }
            visible: false
        }
        Label { id: preparing; anchors.centerIn: leader; key: "GameLoading.Preparing"; color: Theme.muted }
        Heading {
            id: ready
            anchors.verticalCenter: leader.verticalCenter
            width: parent.width
            visible: false
            key: "GameLoading.Ready"
            size: Theme.heroSize
            color: Theme.goldLight
            centered: true
        }
        LobbyReturnButton { id: leave; anchors.centerIn: leader }
    }
}
