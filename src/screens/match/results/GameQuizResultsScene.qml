import QtQuick
import Leitmotif

GamePage {
    hasHeader: false
    padding: Theme.gap
    overlay: [
        MovieSheet {
            id: sheet
            resultsToolbar: bottomBar
            toolbar: PrimaryButton {
                id: sheetNext
                objectName: topBar.header.solo ? "movieNextButton" : "Next"
                width: parent.width
                key: topBar.header.solo ? "Results.BackToResults" : "Match.Continue"
            }
        },
        Tutorial {
            startButton: help
            titleKey: "Tuto.Results.Title"

            TutorialTip { art: "art/tutorial/duel"; key: "Tuto.Results.Compare" }
            TutorialTip { art: "art/tutorial/hand"; key: "Tuto.Results.Track" }
            TutorialTip { icon: "favorite_border"; key: "Tuto.Results.Like" }
        }
    ]

    GameResultsScript {
        id: script
        header: topBar.header
        playlistTitle: title
        clapResume: clapper
        clapText: clapper.text
        clapPlaylistIcon: clapper.playlistIcon
        clapPlaylistTitle: clapper.playlistTitle
        listParent: list.content
        rowPrefab: ResultRow {}
        resultRowSound: "row_slide"
        bottomToolbar: bottomBar
        classicToolbarPanels: [next, chat]
        soloToolbarPanels: [home, others, again]
        soloTutoPanels: [price]
        soloFreePanel: free
        soloFreeText: freeCount
        soloGoldPanel: cost
        soloGoldText: amount.label
        chatButtonPanel: chat
        chatButtonImage: chat.image
        mandatoryText: courtesy
        tracks: music
        movieNextButton: sheetNext
    }
    ResultTracks { id: music; movieSheetScript: sheet.sheetScript; bottomToolbar: bottomBar }

    MatchTopBar { id: topBar; y: Theme.gap }
    Heading {
        id: title
        x: Theme.tight
        anchors.verticalCenter: help.verticalCenter
        width: help.x - x
        size: Theme.subtitleSize
        color: Theme.muted
    }
    TutorialButton { id: help; anchors { top: topBar.bottom; right: parent.right } height: 56 }
    ScrollArea {
        id: list
        anchors { top: help.bottom; bottom: courtesy.visible ? courtesy.top : bottomBar.top; bottomMargin: Theme.tight }
        width: parent.width
        spacing: Theme.tight + 1
    }
    Caption { id: courtesy; anchors.bottom: bottomBar.top; width: parent.width; key: "Track.Courtesy"; centered: true }
    Clapperboard { id: clapper; anchors.centerIn: list }

    Item {
        id: bottomBar
        objectName: "bottomToolbar"
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tapSize + (topBar.header.solo ? 36 : 0)

        IconButton { id: chat; objectName: "chatButtonPanel"; anchors.bottom: parent.bottom; key: "Row.Chat"; filled: true }
        PrimaryButton {
            id: next
            objectName: "Next"
            anchors { right: parent.right; bottom: parent.bottom }
            width: parent.width - (chat.visible ? chat.width + Theme.gap : 0)
            key: "Match.Continue"
            onClicked: script.Next()
        }

        Item {
            id: price
            width: parent.width

            Row {
                id: free
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.tight
                visible: false

                Caption { anchors.verticalCenter: parent.verticalCenter; key: "Results.SoloFree" }
                Heading { id: freeCount; size: Theme.leadSize; color: Theme.goldLight }
            }
            Row {
                id: cost
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.tight
                visible: false

                Caption { anchors.verticalCenter: parent.verticalCenter; key: "Results.SoloPrice" }
                GoldAmount { id: amount; size: Theme.leadSize }
            }
        }
        SecondaryButton {
            id: home
            objectName: "NextSoloGoLobby"
            anchors.bottom: parent.bottom
            width: again.visible ? Theme.tapSize : parent.width
            icon: "home"
            iconOnly: again.visible
            key: "Match.Lobby"
            onClicked: script.NextSoloGoLobby()
        }
        SecondaryButton {
            id: others
            objectName: "NextSoloOtherPlaylists"
            anchors { left: home.right; right: again.left; leftMargin: Theme.gap; rightMargin: Theme.gap; bottom: parent.bottom }
            key: "Results.OtherPlaylist"
            onClicked: script.NextSoloOtherPlaylists()
        }
        PrimaryButton {
            id: again
            objectName: "NextSoloSamePlaylist"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 200
            icon: "replay"
            key: "Results.Again"
            onClicked: script.NextSoloSamePlaylist()
        }
    }
}
