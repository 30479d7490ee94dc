import QtQuick
import Leitmotif

// A coin and a number. Hand `label` to the controller.
Row {
    id: amount

    property int size: Theme.subtitleSize
    property alias color: number.color
    readonly property alias label: number

    spacing: Theme.tight

    Picture { anchors.verticalCenter: parent.verticalCenter; width: amount.size; height: width; source: "art/coin" }
    Heading { id: number; anchors.verticalCenter: parent.verticalCenter; size: amount.size; color: Theme.goldLight }
}
