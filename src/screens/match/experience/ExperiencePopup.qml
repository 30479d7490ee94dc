import QtQuick
import Leitmotif

// The experience legend.
Item {
    anchors.fill: parent

    ExperiencePopupManager {
        id: manager

        container: legend
        content: scroller
        popupTween: growth
        allSymbolsTransform: symbols
        rowPrefab: Row { spacing: Theme.gap }
        symbolPrefab: Picture { width: 58; height: 58 }
    }
    ExperiencePopupTween { id: growth; background: shade; popup: card }
    Item {
        id: legend

        objectName: "experienceLegend"
        anchors.fill: parent
        visible: false

        Shade { id: shade }
        Card {
            id: card

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            height: column.height + 2 * Theme.wide
            outlined: true

            Column {
                id: column

                x: Theme.wide
                y: Theme.wide
                width: parent.width - 2 * x
                spacing: Theme.margin

                Heading { width: parent.width; key: "Experience.Title"; color: Theme.gold; centered: true }
                ScrollArea {
                    id: scroller

                    width: parent.width
                    height: Math.min(content.height, 560)
                    spacing: Theme.margin

                    Label { objectName: "pieces"; width: parent.width; key: "Experience.Pieces"; centered: true; wrap: true; ExperiencePopupPiecesReplace {} }
                    Column { id: symbols; x: (parent.width - width) / 2; spacing: Theme.gap }
                    Caption { width: parent.width; key: "Experience.Levels"; centered: true; wrap: true }
                }
                SecondaryButton { objectName: "Close"; width: parent.width; key: "Close"; onClicked: manager.Close() }
            }
        }
    }
}
