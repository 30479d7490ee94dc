import QtQuick
import Leitmotif

// One question of the results: its track between the opponent's answer and mine.
Item {
    id: row

    component Verdict: Item {
        readonly property alias charactor: charactor

        width: 62
        height: parent.height
        visible: false

        Charactor { id: charactor; avatar: face.image; score: time }

        Rectangle { anchors.centerIn: face; width: 56; height: 56; radius: 28; color: face.ringColor }
        Avatar { id: face; x: 6; y: 10; size: 50; ringColor: charactor.right ? Theme.right : Theme.wrong }
        Heading { id: time; objectName: "answerTime"; y: 66; width: parent.width; size: Theme.bodySize; color: Theme.right; centered: true }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 65; visible: !charactor.right; name: "close"; size: 22; color: Theme.wrong }
    }

    objectName: "resultRow"
    width: parent ? parent.width : 0
    height: Theme.rowHeight

    MusicResultsScoresPanelBehaviour { charactors: [his.charactor, mine.charactor]; tween: slide }
    ResultRowTween { id: slide }

    Card {
        y: (1 - slide.arrival) * height
        width: parent.width
        height: parent.height
        opacity: slide.arrival

        Verdict { id: his; x: 4 }
        Verdict { id: mine; x: parent.width - width - 4 }
    }
}
