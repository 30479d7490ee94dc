import QtQuick
import QtQuick.Layouts
import Leitmotif

GamePage {
    id: page

    hasHeader: false
    scenery: [
        // Behind my avatar, which stays on the canvas.
        Picture { x: Viewport.sideRoom - 170; y: page.topInset - 180; width: 460; height: 460; source: "art/glow"; opacity: 0.45 },
        Seats { y: doors.y + page.topInset - 150; width: parent.width; opacity: 0.4 }
    ]
    overlay: Tutorial {
        startButton: head.helpButton
        titleKey: "Tuto.Lobby.Title"

        TutorialTip { icon: "play_arrow"; key: "Tuto.Lobby.Play" }
        TutorialTip { icon: "hourglass_empty"; key: "Tuto.Lobby.Waiting.Pluriel"; TutorialLobbyScript {} }
        TutorialTip { id: rankingTip; icon: "emoji_events"; key: "Tuto.Lobby.Ranking" }
        TutorialTip { icon: "library_music"; key: "Tuto.Lobby.Music" }
        TutorialTip { id: editoTip; icon: "article"; key: "Tuto.Lobby.Edito" }
        TutorialTip { id: clipsTip; icon: "music_video"; key: "Tuto.Lobby.Humlark" }
    }

    LobbyScript {
        id: script

        globalPanel: content
        matchPanelPrefab: MatchRow {}
        seeMorePanel: SecondaryButton {
            objectName: "seeMore"
            width: parent ? parent.width : 0
            key: "Lobby.SeeMore"
            size: 26
            onClicked: Navigation.goToScene("LobbyWaitingMatches")
        }
        skin: MatchSkins {}
        myMatchesPanel: mine
        myMatchesRows: mine.rows
        myMatchesNumberText: mine.count
        waitingMatchesPanel: waiting
        waitingMatchesRows: waiting.rows
        waitingMatchesNumberText: waiting.count
        opponentsLabel: waiting.title
        rankingButton: ranking
        tutoRankingButton: rankingTip
        editoButton: edito
        tutoEditoButton: editoTip
        humlarkButton: clips
        tutoHumlarkButton: clipsTip
        inboxButton: inbox
        inboxButtonImage: inbox.image
        unreadMessagesBadge: unread
        unreadMessagesNumber: unread.label
    }
    LobbyHeader { id: head; width: parent.width }
    PeriodCountdown { id: period; anchors.top: head.bottom; width: parent.width }
    Item {
        id: content

        anchors { top: period.bottom; bottom: doors.top; topMargin: Theme.tight; bottomMargin: Theme.gap }
        width: parent.width

        ScrollArea {
            id: lists

            anchors { fill: parent; bottomMargin: newMatch.height + Theme.gap }
            spacing: Theme.tight

            MatchSection { id: mine; titleKey: "Lobby.MyTurn" }
            MatchSection { id: waiting }
        }
        EmptyState {
            objectName: "noMatch"
            anchors.centerIn: lists
            width: parent.width
            visible: !mine.visible && !waiting.visible
            key: "Lobby.Empty"
        }
        PrimaryButton {
            id: newMatch

            objectName: "CreateMatch"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 84
            size: Theme.titleSize
            icon: "play_arrow"
            key: "Lobby.NewMatch"
            onClicked: script.CreateMatch()
        }
    }
    Card {
        id: doors

        anchors { bottom: parent.bottom; bottomMargin: -Theme.tight }
        width: parent.width
        height: 78

        RowLayout {
            anchors.fill: parent
            spacing: 0

            LobbyDoor { id: ranking; icon: "emoji_events"; key: "Lobby.Ranking"; onClicked: Navigation.goToScene("GeneralRanking") }
            LobbyDoor {
                id: inbox

                icon: "chat_bubble_outline"
                key: "Lobby.Inbox"

                Badge { id: unread; x: parent.width / 2 + Theme.gap; y: 2 }
            }
            LobbyDoor { objectName: "GoToMusic"; icon: "library_music"; key: "Lobby.Music"; onClicked: script.GoToMusic() }
            LobbyDoor { id: edito; icon: "article"; key: "Lobby.Edito"; onClicked: Navigation.goToScene("EditoSummary") }
            LobbyDoor {
                id: clips

                icon: "music_video"
                key: "Lobby.Humlark"
                onClicked: link.OnButtonPressed()

                HumlarkButtonScript { id: link }
            }
        }
    }
}
