import QtQuick
import Leitmotif

// The time left in the ranking period.
Panel {
    id: strip

    component Unit: Item {
        property alias key: unit.key
        readonly property alias label: number

        width: 54
        height: 56

        Heading { id: number; y: 2; width: parent.width; size: Theme.subtitleSize; color: Theme.goldLight; centered: true }
        Caption { id: unit; y: 34; width: parent.width; size: 14; color: Theme.text; centered: true }
    }

    implicitHeight: 68
    radius: Theme.radius
    across: true
    startColor: Theme.velvet
    color: Qt.darker(Theme.velvet, 1.7)

    PeriodScript { days: d.label; hours: h.label; minutes: m.label; seconds: s.label }
    Picture { id: trophy; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "art/trophy" }
    Label {
        anchors { left: trophy.right; right: units.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        key: "Period.EndsIn"
        size: Theme.captionSize
        strong: true
        wrap: true
    }
    Row {
        id: units

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Unit { id: d; key: "Period.Days" }
        Unit { id: h; key: "Period.Hours" }
        Unit { id: m; key: "Period.Minutes" }
        Unit { id: s; key: "Period.Seconds" }
    }
}
