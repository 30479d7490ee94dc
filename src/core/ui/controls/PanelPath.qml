import QtQuick
import QtQuick.Shapes
import Leitmotif

// How a Panel is drawn in software: one path, which the painter draws clean at any scale.
Shape {
    id: shape

    required property Panel panel
    // The stroke is centred on the path, so the path runs half a border inside the edge.
    readonly property real inset: panel.borderWidth / 2
    readonly property real bend: Math.max(0, panel.cornerRadius - inset)
    readonly property real endX: width - inset
    readonly property real endY: height - inset

    ShapePath {
        strokeWidth: shape.panel.borderWidth > 0 ? shape.panel.borderWidth : -1
        strokeColor: shape.panel.borderWidth > 0 ? shape.panel.borderColor : "transparent"
        fillGradient: LinearGradient {
            x2: shape.panel.across ? shape.width : 0
            y2: shape.panel.across ? 0 : shape.height
            GradientStop { position: 0; color: shape.panel.startColor }
            GradientStop { position: 1; color: shape.panel.color }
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
