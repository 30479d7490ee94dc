pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// A list of flags with the current one marked. Hand `list` to the screen's controller.
RecyclingView {
    id: choice

    readonly property alias list: flags

    FlagList {
        id: flags
        view: choice
        rowHeight: Theme.tapSize
        flagPanelPrefab: TapArea {
            id: row

            readonly property bool selected: holder.code === flags.code

            objectName: "flag" + holder.code
            anchors.fill: parent
            pressedScale: 0.99

            FlagPanelBehaviour { id: holder; button: row; flag: picture }
            Card { anchors.fill: parent; color: row.selected ? Theme.velvet : row.pressed ? Theme.raised : Theme.surface }
            Picture { id: picture; x: Theme.margin; y: 15; width: 56; height: 42; radius: 5 }
            Heading { x: 96; width: tick.x - x; height: row.height + 2; text: row.text; size: 28 }
            Icon { id: tick; x: row.width - width - Theme.margin; y: 19; visible: row.selected; name: "check"; color: Theme.goldLight }
        }
    }
}
