import QtQuick
import Leitmotif

// The room between two articles.
Item {
    objectName: "separator"
    width: parent ? parent.width : 0
    height: Theme.gap

    Rectangle { anchors.centerIn: parent; width: Theme.wide; height: 2; color: Theme.line }
}
