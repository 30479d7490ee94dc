import QtQuick
import Leitmotif

GamePage {
    id: page

    goesBack: false
    onBackClicked: script.GoBack()
    actions: TutorialButton { id: help }
    overlay: [
        ChallengeSheet { id: sheet; onAccepted: script.OkJouer(); onDeclined: script.NackJouer() },
        Tutorial {
            startButton: help
            titleKey: "Tuto.Ranking.Title"

            TutorialTip { id: ratingTip; art: "art/trophy" }
            TutorialTip { id: modeTip; icon: script.versus ? "public" : "people" }
            TutorialTip { icon: "play_circle"; key: "Tuto.Ranking.Play" }
            TutorialTip { icon: "trending_up"; key: "Tuto.Ranking.Progress" }
        }
    ]

    ClassementGeneral {
        id: script
        globalPanel: content
        list: rankingList
        dateText: date
        moviesTab: movies
        seriesTab: series
        voirTopButton: fromTop
        voirMoiButton: aroundMe
        badgeScript: badge.script
        titreText: page.titleLabel
        tutoRankingRatingText: ratingTip.label
        tutoVersusText: modeTip.label
        panelVide: notice
        pasDeClassementText: message
        notAvailableText: advice
        seeRankingButton: seeTop
        jouerPanel: sheet
        advJouerPanelText: sheet.name
        advJouerPanelAvatar: sheet.avatar.image
        advJouerPanelFlag: sheet.avatar.flag
        advJouerPanelCode: sheet.country
    }
    RankingList {
        id: rankingList
        scrollViewPanelJoueur: rows
        playerPanelPrefab: RankingRow {}
        playerPanelHeight: 80
        playColor: Theme.blue
        alreadyChallengedColor: Theme.muted
    }
    MatchBadge { id: badge; parent: page.backButton }

    Tabs {
        id: tabs
        width: parent.width

        Tab { id: movies; icon: "movie"; key: "Ranking.Movies" }
        Tab { id: series; icon: "tv"; key: "Ranking.Series" }
    }

    Item {
        id: content
        anchors { top: tabs.bottom; bottom: footer.top; bottomMargin: Theme.gap }
        width: parent.width
        visible: false

        // Covers the jump to my own row.
        NumberAnimation on opacity { running: content.visible; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.InQuad }
        Caption { id: date; width: parent.width; height: 44; size: 15; centered: true; shrink: true }
        RecyclingView { id: rows; anchors { fill: parent; topMargin: date.height } }
    }

    Column {
        id: notice
        anchors.verticalCenter: content.verticalCenter
        x: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap
        visible: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; height: 130; source: "art/trophy" }
        Label { id: message; width: parent.width; strong: true; centered: true; wrap: true }
        Caption { id: advice; width: parent.width; height: implicitHeight + Theme.gap; centered: true; wrap: true }
        PrimaryButton {
            objectName: "JouerPlaylist"
            width: parent.width
            visible: !script.versus
            icon: "play_arrow"
            key: "Ranking.PlayRandom"
            onClicked: script.JouerPlaylist()
        }
        SecondaryButton {
            id: seeTop
            objectName: "GoDebut"
            width: parent.width
            visible: !script.versus
            icon: "emoji_events"
            onClicked: script.GoDebut()
        }
    }

    Item {
        id: footer

        readonly property real half: (width - Theme.gap) / 2

        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.tapSize

        SecondaryButton {
            objectName: "GoAdversaires"
            width: fromTop.visible || aroundMe.visible ? footer.half : footer.width
            visible: !script.versus
            size: 26
            icon: "people"
            key: "Ranking.Rivals"
            onClicked: script.GoAdversaires()
        }
        SecondaryButton {
            id: fromTop
            objectName: "GoDebut"
            anchors.right: parent.right
            width: footer.half
            visible: false
            size: 26
            icon: "emoji_events"
            onClicked: script.GoDebut()
        }
        SecondaryButton {
            id: aroundMe
            objectName: "GoAutourDeMoi"
            anchors.fill: fromTop
            visible: false
            size: 26
            icon: "my_location"
            key: "Ranking.AroundMe"
            onClicked: script.GoAutourDeMoi()
        }
        Row {
            visible: script.versus
            spacing: Theme.gap

            SecondaryButton {
                objectName: "GoGeneral"
                width: footer.half - 42
                size: 26
                icon: "public"
                key: "Ranking.Everyone"
                onClicked: script.GoGeneral()
            }
            SecondaryButton {
                objectName: "GoToLastTracks"
                width: Theme.tapSize
                iconOnly: true
                icon: "library_music"
                key: "Ranking.LastTracks"
                onClicked: script.GoToLastTracks()
            }
            PrimaryButton { objectName: "Jouer"; width: footer.half - 42; icon: "play_arrow"; key: "Play"; onClicked: script.Jouer() }
        }
    }
}
