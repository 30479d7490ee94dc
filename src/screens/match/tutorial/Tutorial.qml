import QtQuick
import Leitmotif

// A scene's tutorial, for its page's `overlay`: a card of TutorialTip children, opened by a TutorialButton.
Item {
    id: tutorial

    default property alias tips: column.data
    required property TutorialButton startButton
    property alias titleKey: title.key
    property alias firstTimeAutoStart: script.firstTimeAutoStart
    readonly property alias script: script

    anchors.fill: parent

    TutorialScript { id: script; startButton: tutorial.startButton; globalContainer: shade; tutorialPanels: [card] }

    Shade {
        id: shade

        objectName: "tutorial"
        visible: false
        onVisibleChanged: if (visible) SceneShade.shade = shade
        onPressed: script.Dismiss()
        Component.onDestruction: if (SceneShade.shade === shade) SceneShade.shade = null

        Connections {
            target: SceneShade
            function onStripPressed() {
                if (SceneShade.shade === shade)
                    shade.pressed()
            }
        }

        Card {
            id: card

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: column.height + dismiss.height + 2 * Theme.wide + Theme.gap
            outlined: true

            NumberAnimation on scale {
                running: card.visible
                from: 0.85
                to: 1
                duration: Theme.slow
                easing.type: Easing.OutBack
            }

            Column {
                id: column

                x: Theme.margin + Theme.tight
                y: Theme.wide
                width: parent.width - 2 * x
                spacing: Theme.margin

                Heading { id: title; width: parent.width; key: "Tuto.Title"; color: Theme.gold; centered: true }
            }
            Caption {
                id: dismiss
                anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
                key: "Tuto.Dismiss"
                color: Theme.blue
            }
        }
    }
}
