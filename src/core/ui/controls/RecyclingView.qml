pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// A long list filled by a RecyclingList::DataSource. The cell template fills its parent.
RecyclingListBase {
    id: list

    property alias spacing: view.spacing

    onScrollToTop: view.positionViewAtBeginning()
    onScrollToBottom: view.positionViewAtEnd()
    onScrollToCell: index => view.positionViewAtIndex(index, ListView.Beginning)

    ListView {
        id: view

        anchors.fill: parent
        model: list.count
        spacing: Theme.tight
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A current item would never be recycled.
        onCountChanged: currentIndex = -1

        delegate: Item {
            id: slot

            required property int index

            width: view.width
            Component.onCompleted: list.fillSlot(slot, index)
            ListView.onPooled: visible = false
            ListView.onReused: {
                visible = true
                list.fillSlot(slot, index)
            }
        }
    }
    ScrollIndicator { view: view }
}
