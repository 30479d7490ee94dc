pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Leitmotif

// A rounded surface, a circle when its radius is half its size, with an optional border and a blend from `startColor`
// at the top, or at the left when it blends `across`, to `color`. In software, Qt draws a rounded Rectangle as a
// patchwork of whole-unit pieces that part at fractional scales, so there the panel is one path instead.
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

    Loader {
        anchors.fill: parent
        active: panel.GraphicsInfo.api !== GraphicsInfo.Unknown
        sourceComponent: panel.GraphicsInfo.api === GraphicsInfo.Software ? path : rectangle
    }

    Component {
        id: rectangle

        Rectangle {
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

    Component {
        id: path

        Shape {
            id: shape

            // The stroke is centred on the path, so the path runs half a border inside the edge.
            readonly property real inset: panel.borderWidth / 2
            readonly property real bend: Math.max(0, panel.cornerRadius - shape.inset)
            readonly property real endX: shape.width - shape.inset
            readonly property real endY: shape.height - shape.inset

            ShapePath {
                strokeWidth: panel.borderWidth > 0 ? panel.borderWidth : -1
                strokeColor: panel.borderWidth > 0 ? panel.borderColor : "transparent"
                fillGradient: LinearGradient {
                    x2: panel.across ? panel.width : 0
                    y2: panel.across ? 0 : panel.height
                    GradientStop { position: 0; color: panel.startColor }
                    GradientStop { position: 1; color: panel.color }
                }
                startX: shape.inset + shape.bend
                startY: shape.inset

                PathLine { x: shape.endX - shape.bend; y: shape.inset }
                PathArc { x: shape.endX; y: shape.inset + shape.bend; radiusX: shape.bend; radiusY: shape.bend }
                PathLine { x: shape.endX; y: shape.endY - shape.bend }
                PathArc { x: shape.endX - shape.bend; y: shape.endY; radiusX: shape.bend; radiusY: shape.bend }
                PathLine { x: shape.inset + shape.bend; y: shape.endY }
                PathArc { x: shape.inset; y: shape.endY - shape.bend; radiusX: shape.bend; radiusY: shape.bend }
                PathLine { x: shape.inset; y: shape.inset + shape.bend }
                PathArc { x: shape.inset + shape.bend; y: shape.inset; radiusX: shape.bend; radiusY: shape.bend }
            }
        }
    }
}
