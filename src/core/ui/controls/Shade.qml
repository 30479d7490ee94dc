import QtQuick
import Leitmotif

// Darkens what lies under it and keeps taps from it.
Rectangle {
    anchors.fill: parent
    color: Theme.shade

    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
