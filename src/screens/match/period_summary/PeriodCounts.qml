import QtQuick
import Leitmotif

// How many there were of one kind, and how many of them I won and lost.
Card {
    id: card

    component Count: Column {
        property alias key: caption.key
        property alias color: number.color
        readonly property alias label: number

        width: 96

        Heading { id: number; width: parent.width; centered: true }
        Caption { id: caption; width: parent.width; size: 15; centered: true }
    }

    property alias titleKey: title.key
    readonly property alias texts: texts

    width: parent.width
    height: 92

    MatchesTexts { id: texts; total: all.label; win: won.label; lose: lost.label }
    Heading { id: title; x: Theme.margin; width: counts.x - x; height: card.height; size: 28; wrap: true }
    Row {
        id: counts

        anchors { right: parent.right; rightMargin: Theme.tight; verticalCenter: parent.verticalCenter }

        Count { id: all; key: "Summary.Total" }
        Count { id: won; key: "Summary.Won"; color: Theme.goldLight }
        Count { id: lost; key: "Summary.Lost"; color: Theme.muted }
    }
}
