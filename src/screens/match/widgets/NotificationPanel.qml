import QtQuick
import Leitmotif

// The layer of NotificationPanelManager's banners, for the end of a page's `overlay`.
Item {
    anchors.fill: parent

    NotificationPanelManager {
        id: manager

        canvas: veil
        windowContainer: stack
        loadingColor: Theme.muted
        windowPrefab: Item {
            width: 420
            height: card.height

            NotificationWindowBehaviour {
                container: card
                scaleTween: growth
                icon: glyph
                iconRotateTween: turn
                message: headline
                tip: hint
            }
            Card {
                id: card

                objectName: "notification"
                width: parent.width
                height: lines.height + 2 * Theme.margin
                highlighted: true
                outlined: true

                ScaleTween { id: growth }
                Column {
                    id: lines

                    x: Theme.margin
                    y: Theme.margin
                    width: parent.width - 2 * x
                    spacing: Theme.gap

                    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; size: 64; RotateTween { id: turn } }
                    Label { id: headline; width: parent.width; strong: true; centered: true; wrap: true }
                    Caption { id: hint; width: parent.width; centered: true; wrap: true }
                }
            }
        }
    }
    // It watches the taps without taking them, so the one that takes the banners away still reaches its button.
    PointHandler { onActiveChanged: if (active) manager.OnBackgroundClick() }
    MouseArea {
        id: veil

        objectName: "notifications"
        anchors.fill: parent
        visible: false
        // Taps wait while a banner loads, and stop here just after it has appeared. Once the banners only inform, they
        // let taps through to what lies beneath.
        enabled: !manager.closesOnTap || manager.settling

        Rectangle { anchors.fill: parent; color: Theme.shade; opacity: 0.6 }
        Column { id: stack; anchors.centerIn: parent; spacing: Theme.gap }
    }
}
