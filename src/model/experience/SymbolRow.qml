pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// A row of experience stars; a star that is partly earned fills from the left.
SymbolRowBase {
    id: root

    property real symbolSize: 22
    property real spacing: 2

    implicitWidth: row.implicitWidth
    implicitHeight: symbolSize

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.spacing

        Repeater {
            model: root.symbols

            Item {
                id: star

                required property var modelData

                width: root.symbolSize
                height: root.symbolSize

                Picture {
                    anchors.fill: parent
                    visible: star.modelData.unearned > 0
                    sprite: star.modelData.emptySprite
                    color: star.modelData.emptyColor
                }
                Picture {
                    anchors.fill: parent
                    sprite: star.modelData.sprite
                    fillAmount: 1 - star.modelData.unearned
                }
            }
        }
    }
}
