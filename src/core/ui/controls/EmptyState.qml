import QtQuick
import Leitmotif

// What an empty list shows instead of nothing.
Column {
    property alias key: message.key
    property alias art: picture.source
    readonly property alias label: message

    spacing: Theme.margin

    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; source: "art/popcorn" }
    Label { id: message; x: Theme.wide; width: parent.width - 2 * x; color: Theme.muted; centered: true; wrap: true }
}
