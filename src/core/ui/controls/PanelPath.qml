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

    ShapePath {
        strokeWidth: shape.panel.borderWidth > 0 ? shape.panel.borderWidth : -1
        strokeColor: shape.panel.borderWidth > 0 ? shape.panel.borderColor : "transparent"
        fillGradient: LinearGradient {
            x2: shape.panel.across ? shape.width : 0
            y2: shape.panel.across ? 0 : shape.height
            GradientStop { position: 0; color: shape.panel.startColor }
            GradientStop { position: 1; color: shape.panel.color }
        }

        PathSvg {
            // Clockwise from the end of the top left corner.
            readonly property real left: shape.inset
            readonly property real top: shape.inset
            readonly property real right: shape.width - shape.inset
            readonly property real bottom: shape.height - shape.inset
            readonly property string corner: ` A ${shape.bend} ${shape.bend} 0 0 1 `

            path: `M ${left + shape.bend} ${top} H ${right - shape.bend}${corner}${right} ${top + shape.bend}`
                  + ` V ${bottom - shape.bend}${corner}${right - shape.bend} ${bottom}`
                  + ` H ${left + shape.bend}${corner}${left} ${bottom - shape.bend}`
                  + ` V ${top + shape.bend}${corner}${left + shape.bend} ${top} Z`
        }
    }
}
