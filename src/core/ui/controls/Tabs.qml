import QtQuick
import QtQuick.Layouts
import Leitmotif

// A bar of Tab items of equal width.
Card {
    default property alias tabs: row.data

    implicitHeight: Theme.tapSize

    RowLayout { id: row; anchors.fill: parent; spacing: 0 }
}
