import QtQuick
import Leitmotif

// The paid help that rules out wrong answers, with its price under it.
TapArea {
    readonly property alias pricePanel: price
    readonly property alias priceLabel: price.label
    readonly property alias tween: pulse

    width: 84
    height: 116
    key: "GameQuiz.FiftyFifty"

    Panel {
        width: 84
        height: 84
        radius: 42
        color: Theme.velvet
        borderWidth: 3
        borderColor: Theme.gold

        PulseTween { id: pulse; scale: 1.14; color: Theme.goldDeep }
        Heading { anchors { centerIn: parent; verticalCenterOffset: 1 } text: "50/50"; size: Theme.subtitleSize }
    }
    GoldAmount { id: price; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } size: Theme.leadSize }
}
