import QtQuick
import Leitmotif

// Both players face to face, coming in from the wings; or me alone. Hand `header` to the controller.
Item {
    id: faceOff

    property bool showsScores: false
    property real entrance
    readonly property alias header: header

    width: parent.width
    height: me.height

    NumberAnimation on entrance { from: 0; to: 1; duration: 2 * Theme.slow; easing.type: Easing.OutBack }

    MatchHeader { id: header; leftPlayer: opponent.behaviour; rightPlayer: me.behaviour }

    PlayerPortrait {
        id: opponent
        side: "left"
        x: (faceOff.entrance - 1) * width
        visible: !header.solo
        showsScore: faceOff.showsScores
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 34
        visible: !header.solo
        scale: faceOff.entrance
        key: "Match.Versus"
        size: Theme.scoreSize
        color: Theme.gold
    }
    PlayerPortrait {
        id: me
        side: header.solo ? "solo" : "right"
        x: (faceOff.width - width) / (header.solo ? 2 : 1) + (1 - faceOff.entrance) * width
        showsScore: faceOff.showsScores
        ringColor: Theme.goldDeep
    }
}
