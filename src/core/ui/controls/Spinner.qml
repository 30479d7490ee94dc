import QtQuick
import Leitmotif

// A turning reel, for a wait.
Item {
    id: spinner

    implicitWidth: 96
    implicitHeight: 96

    Picture {
        anchors.fill: parent
        source: "art/logo_mark"

        NumberAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1400; loops: Animation.Infinite }
        // A short wait passes without a flash.
        NumberAnimation on opacity { running: spinner.visible; from: 0; to: 1; duration: 400; easing.type: Easing.InQuad }
    }
}
