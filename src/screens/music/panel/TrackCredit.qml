import QtQuick
import Leitmotif

// One line of a film's credits: a role and its people.
Item {
    property alias key: role.key
    readonly property alias names: people

    width: parent.width
    height: Math.max(role.height, people.height)

    Caption { id: role; y: 3; width: 140; strong: true; shrink: true }
    Label { id: people; x: role.width + Theme.gap; width: parent.width - x; wrap: true }
}
