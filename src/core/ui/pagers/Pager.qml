import QtQuick
import Leitmotif

// "2/5" between two arrows. Hand `behaviour` to the screen's controller.
Item {
    id: pager

    readonly property PaginationBehaviour behaviour: PaginationBehaviour {
        mainPanel: pager
        previousPanel: previous
        nextPanel: next
        pageNumber: number
    }

    implicitWidth: 280
    implicitHeight: Theme.tapSize
    visible: false

    IconButton { id: previous; anchors.right: number.left; icon: "chevron_left"; key: "Pager.Previous"; filled: true }
    Heading { id: number; anchors.centerIn: parent; width: 120; size: Theme.subtitleSize; centered: true }
    IconButton { id: next; anchors.left: number.right; icon: "chevron_right"; key: "Pager.Next"; filled: true }
}
