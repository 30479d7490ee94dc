import QtQuick
import Leitmotif

// Beams that sweep the sky from the foot of the screen.
Item {
    anchors.fill: parent

    component Beam: Picture {
        id: beam

        property alias from: swing.startAngle
        property alias to: swing.endAngle
        property alias seconds: swing.duration

        y: parent.height - height + 30
        width: 340
        height: 1020
        source: "art/spotlight"
        transformOrigin: Item.Bottom
        opacity: 0.6

        SpotTween { id: swing; image: beam }
    }

    Beam { x: 60 - width / 2; from: -8; to: 26; seconds: 4.2 }
    Beam { x: parent.width - 60 - width / 2; from: -28; to: 6; seconds: 5.1 }
}
