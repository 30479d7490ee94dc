import QtQuick
import Leitmotif

// A page of running text with its headings. Hand `label` to a TextPageScript.
GamePage {
    readonly property alias label: body.source

    Card {
        anchors.fill: parent
        visible: body.source.text !== ""

        ScrollArea {
            anchors { fill: parent; margins: Theme.margin }

            RunningText { id: body; width: parent.width; size: 19 }
        }
    }
}
