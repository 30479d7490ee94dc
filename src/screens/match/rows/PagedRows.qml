import QtQuick
import Leitmotif

// One page of rows above its pager. Hand `rows`, `view` and `pagination` to the screen's controller.
Item {
    readonly property alias rows: view.content
    readonly property alias view: view
    readonly property PaginationBehaviour pagination: pager.behaviour

    ScrollArea { id: view; anchors { fill: parent; bottomMargin: pager.visible ? pager.height + Theme.tight : 0 } }
    Pager { id: pager; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
}
