import QtQuick
import Leitmotif

// One question of the results: its track between the opponent's answer and mine.
Item {
    component Verdict: Item {
        readonly property alias charactor: charactor

        width: 56
        height: parent.height
        visible: false

        Charactor { id: charactor; avatar: face.image; score: time }

        Panel { anchors.centerIn: face; width: 52; height: 52; radius: 26; color: face.ringColor }
        Avatar { id: face; x: 5; y: 12; size: 46; ringColor: charactor.right ? Theme.right : Theme.wrong }
        Heading { id: time; objectName: "answerTime"; y: 66; width: parent.width; size: Theme.bodySize; color: Theme.right; centered: true }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 65; visible: !charactor.right; name: "close"; size: 22; color: Theme.wrong }
    }

    objectName: "resultRow"
    width: parent ? parent.width : 0
    height: Theme.rowHeight

    MusicResultsScoresPanelBehaviour { charactors: [his.charactor, mine.charactor]; track: music.behaviour; tween: slide }
    ResultRowTween { id: slide }

    Item {
        y: (1 - slide.arrival) * height
        width: parent.width
        height: parent.height
        opacity: slide.arrival

        Verdict { id: his; x: -2 }
        TrackRow {
            id: music
            anchors { left: his.visible ? his.right : parent.left; right: mine.left; leftMargin: his.visible ? 2 : 0; rightMargin: 2 }
            heartWidth: 56
        }
        Verdict { id: mine; x: parent.width - width + 2 }
    }
}
