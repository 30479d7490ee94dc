import QtQuick
import Leitmotif

// The title card of the results. Once shown it comes in, claps and is gone in a second and a half.
Item {
    id: card

    readonly property alias text: caption
    readonly property alias playlistIcon: cover
    readonly property alias playlistTitle: title

    width: 300
    height: 220
    visible: false

    SoundScript { id: clap; sound: "clap" }

    Picture { anchors.centerIn: parent; width: 520; height: 520; source: "art/glow" }
    Picture { anchors.fill: parent; source: "art/clapper_board" }
    Picture {
        y: -42
        width: 300
        height: 44
        source: "art/clapper_arm"
        transform: Rotation { id: hinge; origin { x: 14; y: 30 } angle: -25 }
    }
    Heading { id: caption; x: Theme.margin; y: 58; width: parent.width - 2 * x; centered: true }
    Picture { id: cover; x: Theme.margin; y: 112; width: 52; height: 52; radius: Theme.tight }
    Heading {
        id: title
        anchors { left: cover.right; leftMargin: Theme.gap; right: caption.right; verticalCenter: cover.verticalCenter }
        size: Theme.subtitleSize
        color: Theme.goldLight
    }

    SequentialAnimation {
        running: card.visible

        NumberAnimation { target: card; property: "scale"; from: 0.2; to: 1.35; duration: Theme.slow; easing.type: Easing.OutBack }
        PauseAnimation { duration: 200 }
        NumberAnimation { target: hinge; property: "angle"; to: 0; duration: 100; easing.type: Easing.InQuad }
        ScriptAction { script: clap.PlaySound() }
        NumberAnimation { target: card; property: "rotation"; from: 3; to: -3; duration: 200; easing.type: Easing.OutBack }
        PauseAnimation { duration: 780 }
        NumberAnimation { target: card; property: "scale"; to: 0; duration: 250; easing.type: Easing.InBack }
        PropertyAction { target: card; property: "visible"; value: false }
    }
}
