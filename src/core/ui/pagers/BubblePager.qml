pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// One dot for each page; the dots close up when there are many. Hand `pagination` to the screen's controller.
Row {
    id: pager

    property real maxWidth: 500

    readonly property BubblePagination pagination: BubblePagination {
        buttonPrefab: Item {
            width: Math.min(56, pager.maxWidth / Math.max(1, pager.pagination.totalPages))
            height: 56

            BubblePaginationButtonBehaviour { id: bubble; button: area }

            TapArea {
                id: area

                objectName: "bubble"
                anchors.fill: parent

                Panel {
                    anchors.centerIn: parent
                    width: Math.min(parent.width - 2, bubble.current ? 18 : 12)
                    height: width
                    radius: width / 2
                    color: bubble.current ? Theme.gold : Theme.muted
                }
            }
        }
    }

    visible: false
}
