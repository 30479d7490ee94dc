import QtQuick
import Leitmotif

// The frame of a screen: backdrop, header with title and way back, and a body that takes the children.
Item {
    id: page

    default property alias content: body.data
    // Behind the header and the body, over the whole window: beyond the canvas too in a wide one.
    property alias scenery: sceneryLayer.data
    // At the right end of the header.
    property alias actions: actionRow.data
    // Over the header and the body: tutorials, sheets, pause panels.
    property alias overlay: overlayLayer.data

    property alias titleKey: title.key
    readonly property alias titleLabel: title
    readonly property alias header: header
    readonly property alias backButton: back
    property bool hasHeader: true
    property alias hasBack: back.visible
    // Off when the screen handles backClicked() itself.
    property bool goesBack: true
    // Between the body and the sides and bottom of the screen.
    property real padding: Theme.margin
    // Room kept free for strips.
    property real topInset: 0
    property real bottomInset: 0

    signal backClicked()

    anchors.fill: parent

    Backdrop {
        id: sceneryLayer
        anchors { leftMargin: -Viewport.sideRoom; rightMargin: -Viewport.sideRoom }
    }

    Item {
        anchors { fill: parent; topMargin: page.topInset; bottomMargin: page.bottomInset }

        Item {
            id: header

            width: parent.width
            height: page.hasHeader ? Theme.tapSize + Theme.gap : 0
            visible: page.hasHeader

            IconButton {
                id: back

                objectName: "back"
                x: Theme.tight
                anchors.verticalCenter: parent.verticalCenter
                icon: "arrow_back"
                key: "Back"
                onClicked: page.goesBack ? Navigation.GoBack() : page.backClicked()
            }
            Heading {
                id: title
                anchors.verticalCenter: parent.verticalCenter
                x: back.visible ? back.x + back.width + Theme.tight : Theme.margin
                width: actionRow.x - x - Theme.tight
                visible: text !== "" || key !== ""
            }
            Row {
                id: actionRow
                anchors { right: parent.right; rightMargin: Theme.tight; verticalCenter: parent.verticalCenter }
                height: Theme.tapSize
            }
        }

        Item {
            id: body
            anchors { fill: parent; margins: page.padding; topMargin: header.height }
        }

        Item { id: overlayLayer; anchors.fill: parent }
    }
}
