import QtQuick
import Leitmotif

// One of the lobby's two lists, under its title and count.
Column {
    property alias titleKey: title.key
    readonly property alias title: title
    readonly property alias count: count
    readonly property alias rows: rows

    width: parent.width

    Item {
        width: parent.width
        height: 44

        Heading { id: title; x: 4; width: count.x - x - Theme.gap; height: parent.height; size: 28 }
        Caption { id: count; anchors { right: parent.right; rightMargin: 4; baseline: title.baseline } }
    }
    Column { id: rows; width: parent.width; spacing: Theme.gap }
}
