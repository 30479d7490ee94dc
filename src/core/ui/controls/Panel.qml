import QtQuick
import Leitmotif

// A rounded surface, a circle when its radius is half its size, with an optional border and a blend from `startColor`
// at the top, or at the left when it blends `across`, to `color`. The software renderer, whose rounded Rectangle parts
// at fractional scales, has it painted in one stroke; a graphics card draws the Rectangle inside, which is clean there.
PaintedSurface {
    id: panel

    // The radius that fits, as a Rectangle takes it.
    readonly property real cornerRadius: Math.max(0, Math.min(radius, width / 2, height / 2))

    color: Theme.surface
    startColor: color

    Rectangle {
        anchors.fill: parent
        visible: panel.GraphicsInfo.api !== GraphicsInfo.Software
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
}
