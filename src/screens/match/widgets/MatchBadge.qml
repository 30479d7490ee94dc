import QtQuick
import Leitmotif

// The challenges that await my move, on the corner of its parent: the button that leads back to them. Beside a way back
// it stands next to the arrow instead, which it would cover.
// Hand `script` to the screen's controller, or set `automatic`.
Item {
    id: holder

    property alias automatic: script.automatic
    readonly property alias script: script
    property bool beside: false

    anchors.fill: beside ? undefined : parent
    // Room after the badge, so that it does not run into the title.
    width: beside && badge.visible ? badge.width + Theme.gap : 0
    height: beside ? parent.height : 0

    BadgeScript { id: script; bubble: badge; counter: badge.label }
    Badge {
        id: badge
        anchors.right: holder.beside ? undefined : parent.right
        anchors.left: holder.beside ? parent.left : undefined
        anchors.top: holder.beside ? undefined : parent.top
        anchors.margins: holder.beside ? 0 : 2
        anchors.verticalCenter: holder.beside ? parent.verticalCenter : undefined
        visible: false
    }
}
