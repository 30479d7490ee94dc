import QtQuick
import QtQuick.Layouts
import Leitmotif

GamePage {
    titleKey: "GameOpponent.Title"
    goesBack: false
    actions: TutorialButton { id: help }
    overlay: [
        Tutorial {
            startButton: help
            titleKey: "GameOpponent.Title"

            TutorialTip { id: playlistTip; icon: "queue_music"; key: "Tuto.Opponent.Playlist" }
            TutorialTip { art: "art/tutorial/duel"; key: "Tuto.Opponent.Duel" }
            TutorialTip { id: affinityTip; art: "art/modes/affinity"; key: "Tuto.Opponent.Affinity" }
            TutorialTip { id: soloTip; art: "art/modes/solo"; key: "Tuto.Opponent.Solo" }
            TutorialTip { id: recentTip; icon: "history"; key: "GameOpponent.Recents.Hint" }
        },
        Shade { id: dark; visible: false }
    ]
    onBackClicked: script.GoBack()

    GameOpponentScript {
        id: script

        darkPanel: dark
        globalPanel: choices
        playlistPanel: playlist
        playlistIcon: playlistArt
        playlistName: playlistTitle
        soloPanel: solo
        soloAvatarImage: me.image
        soloOngoingPanel: ongoing
        soloFreePanel: free
        soloFreeText: freeCount
        soloGoldPanel: price
        soloGoldText: price.label
        affinityPanel: affinity
        recentPanel: recents
        tutoPlaylistPanel: playlistTip
        tutoSoloPanel: soloTip
        tutoAffinityPanel: affinityTip
        tutoRecentPanel: recentTip
    }
    ColumnLayout {
        id: choices

        anchors.fill: parent
        spacing: Theme.gap

        Card {
            id: playlist

            Layout.fillWidth: true
            implicitHeight: Theme.tapSize
            visible: false
            color: Theme.velvet

            Picture { id: playlistArt; x: 16; y: 8; width: 56; height: 56 }
            Heading { id: playlistTitle; anchors { fill: parent; leftMargin: 88; rightMargin: Theme.gap } size: Theme.subtitleSize }
        }
        ModeCard {
            objectName: "ChooseRandom"
            featured: true
            art: "art/modes/random"
            key: "GameOpponent.Random"
            hintKey: "GameOpponent.Random.Hint"
            onClicked: script.ChooseRandom()
        }
        ModeCard {
            objectName: "ChooseFriends"
            art: "art/modes/friends"
            key: "GameOpponent.Friends"
            hintKey: "GameOpponent.Friends.Hint"
            onClicked: script.ChooseFriends()
        }
        ModeCard {
            id: affinity

            objectName: "ChooseAffinity"
            art: "art/modes/affinity"
            key: "Affinity"
            hintKey: "GameOpponent.Affinity.Hint"
            onClicked: script.ChooseAffinity()
        }
        ModeCard {
            id: recents

            objectName: "ChooseRecents"
            visible: false
            art: "art/tutorial/duel"
            key: "GameOpponent.Recents"
            hintKey: "GameOpponent.Recents.Hint"
            onClicked: script.ChooseRecents()
        }
        ModeCard {
            id: solo

            objectName: "ChooseSolo"
            art: "art/modes/solo"
            key: "GameOpponent.Solo"
            hintKey: "GameOpponent.Solo.Hint"
            reserved: offer.width + Theme.tight
            onClicked: script.ChooseSolo()

            Avatar { id: me; anchors { right: solo.drawing.right; bottom: solo.drawing.bottom; margins: -4 } size: 46 }
            Panel {
                id: offer

                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                width: 96
                height: 76
                radius: Theme.smallRadius
                color: Theme.night

                Heading { id: ongoing; anchors { fill: parent; margins: Theme.tight } visible: false; key: "GameOpponent.Solo.Resume"; size: 26; color: Theme.blue; centered: true }
                GoldAmount { id: price; anchors.centerIn: parent; visible: false }
                Column {
                    id: free

                    anchors.centerIn: parent
                    visible: false

                    Heading { id: freeCount; width: offer.width; size: 34; color: Theme.blue; centered: true }
                    Caption { width: offer.width; key: "GameOpponent.Solo.Free"; size: 15; centered: true }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
