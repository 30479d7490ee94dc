import QtQuick
import Leitmotif

// A page of running text. Hand `label` to a TextPageScript.
GamePage {
    readonly property alias label: body

    Card {
        anchors.fill: parent
        visible: body.text !== ""

        ScrollArea {
            anchors { fill: parent; margins: Theme.margin }

            Label { id: body; width: parent.width; size: 19; wrap: true }
        }
    }
}
