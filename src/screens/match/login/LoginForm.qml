import QtQuick
import Leitmotif

// One of the login screen's panels: a title with a way back, and a column of children.
Card {
    id: form

    default property alias fields: column.data
    property alias titleKey: title.key

    signal backClicked()

    width: parent.width
    height: column.y + column.height + Theme.margin
    visible: false
    outlined: true

    IconButton { id: back; objectName: "back"; y: Theme.tight; icon: "arrow_back"; key: "Back"; onClicked: form.backClicked() }
    Heading {
        id: title
        anchors { left: back.right; right: parent.right; rightMargin: Theme.margin; verticalCenter: back.verticalCenter }
    }
    Column { id: column; x: Theme.margin; y: 84; width: parent.width - 2 * x; spacing: Theme.gap }
}
