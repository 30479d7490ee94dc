import QtQuick
import Leitmotif

GamePage {
    // One figure of the scoreboard; it flips when it changes.
    component Tally: Card {
        id: tally

        readonly property alias label: figure

        width: 170
        height: 190
        outlined: true
        transform: Scale { id: flap; origin.y: tally.height / 2 }

        Heading {
            id: figure
            anchors { centerIn: parent; verticalCenterOffset: 6 }
            width: parent.width - Theme.margin
            size: 150
            color: Theme.goldLight
            centered: true
            onTextChanged: flip.restart()
        }
        Rectangle { anchors.centerIn: parent; width: parent.width - 4; height: 3; color: Theme.night }
        NumberAnimation { id: flip; target: flap; property: "yScale"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }

    hasHeader: false
    scenery: Seats { anchors.bottom: parent.bottom; width: parent.width }

    GameWeekResultsScript {
        id: script
        header: players.header
        scoreLeftText: his.label
        scoreRightText: mine.label
        titreWin: title
        raiseSound: "star"
    }

    Column {
        y: (next.y - height) / 2
        width: parent.width
        spacing: Theme.margin

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 90; height: 70; source: "art/crown" }
        Column {
            width: parent.width

            Heading { id: title; width: parent.width; size: Theme.scoreSize; centered: true }
            Label { width: parent.width; key: "GameWeek.Caption"; color: Theme.muted; centered: true; shrink: true }
        }
        FaceOff { id: players }
        Item {
            width: parent.width
            height: his.height

            Tally { id: his; x: Theme.margin }
            Panel { anchors.centerIn: parent; width: 36; height: 8; radius: 4; color: Theme.muted }
            Tally { id: mine; x: parent.width - width - Theme.margin }
        }
    }
    PrimaryButton {
        id: next
        objectName: "Next"
        anchors.bottom: parent.bottom
        width: parent.width
        icon: script.previousResults ? "play_arrow" : "replay"
        key: script.previousResults ? "GameWeek.Play" : "GameWeek.Rematch"
        onClicked: script.Next()
    }
}
