import QtQuick
import Leitmotif

// A rounded surface, a circle when its radius is half its size, with an optional border and a blend from `startColor`
// at the top, or at the left when it blends `across`, to `color`. A graphics card draws it as a Rectangle; the
// software renderer, whose rounded Rectangle parts at fractional scales, paints it in one stroke instead.
Item {
    id: panel

    property color color: Theme.surface
    property color startColor: color
    property bool across: false
    property real radius: 0
    property real borderWidth: 0
    property color borderColor: "transparent"
    // The radius that fits, as a Rectangle takes it.
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))
    readonly property bool painted: GraphicsInfo.api === GraphicsInfo.Software

    Rectangle {
        anchors.fill: parent
        visible: !panel.painted
        radius: panel.cornerRadius
        border { width: panel.borderWidth; color: panel.borderColor }
        gradient: Qt.colorEqual(panel.startColor, panel.color) ? null : blend
        color: panel.color

        Gradient {
            id: blend
            orientation: panel.across ? Gradient.Horizontal : Gradient.Vertical
            GradientStop { position: 0; color: panel.startColor }
            GradientStop { position: 1; color: panel.color }
        }
    }
    PaintedSurface {
        anchors.fill: parent
        visible: panel.painted
        color: panel.color
        startColor: panel.startColor
        across: panel.across
        radius: panel.cornerRadius
        borderWidth: panel.borderWidth
        borderColor: panel.borderColor
    }
}
