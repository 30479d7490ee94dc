import QtQuick
import Leitmotif

GamePage {
    id: page

    titleKey: "Summary.Title"
    hasBack: false
    scenery: Picture { x: (parent.width - width) / 2; y: page.topInset - 130; width: 640; height: 640; source: "art/glow"; opacity: 0.5 }

    GameTournamentResults {
        id: script

        selfMatchesTexts: mine.texts
        elseMatchesTexts: theirs.texts
        gain: gold.label
        playersParent: opponents
        playerPrefab: Column {
            width: 125

            PeriodOpponentBehaviour { opponentAvatar: avatar.image; opponentName: name }
            Avatar { id: avatar; x: (parent.width - width) / 2; size: 76 }
            Caption { id: name; x: 4; width: parent.width - 2 * x; height: 30; size: 15; centered: true }
        }
    }
    ScrollArea {
        anchors { fill: parent; bottomMargin: next.height + Theme.gap }

        Dial {
            x: (parent.width - width) / 2
            width: 210
            thickness: 16
            fill: script.disc

            Picture { anchors.centerIn: parent; width: 124; height: 124; source: "art/trophy" }
        }
        Row {
            x: (parent.width - width) / 2
            spacing: Theme.gap

            Label { height: gold.height; key: "Summary.Gain"; color: Theme.muted }
            GoldAmount { id: gold; size: Theme.titleSize }
        }
        PeriodCounts { id: mine; titleKey: "Summary.Mine" }
        PeriodCounts { id: theirs; titleKey: "Summary.Theirs" }
        Heading { width: parent.width; height: 44; visible: opponents.height > 0; key: "Summary.Opponents"; size: 28 }
        Flow { id: opponents; width: parent.width }
    }
    PrimaryButton {
        id: next

        objectName: "Next"
        anchors.bottom: parent.bottom
        width: parent.width
        key: "Summary.Next"
        onClicked: script.Next()
    }
}
