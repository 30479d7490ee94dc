import QtQuick
import Leitmotif

// Scrolls a column of children, which take `width: parent.width`. Hand `content` to a controller as the rows' parent.
ScrollViewBase {
    default property alias rows: column.data
    readonly property alias content: column
    property alias spacing: column.spacing

    onScrollToTop: {
        view.cancelFlick()
        view.contentY = 0
    }
    onScrollToBottom: scrollTo(Infinity)
    onScrollTo: y => {
        column.forceLayout()
        view.cancelFlick()
        view.contentY = Math.max(0, Math.min(y, view.contentHeight - view.height))
    }
    onGlideToBottom: seconds => {
        glide.to = Math.max(0, view.contentHeight - view.height)
        glide.duration = seconds * 1000
        glide.restart()
    }

    NumberAnimation { id: glide; target: view; property: "contentY"; easing.type: Easing.OutQuad }
    Flickable {
        id: view

        anchors.fill: parent
        contentHeight: column.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onMovementStarted: glide.stop()

        Column { id: column; width: view.width; spacing: Theme.gap }
    }
    ScrollIndicator { view: view }
}
