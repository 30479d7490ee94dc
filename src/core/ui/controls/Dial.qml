import QtQuick
import Leitmotif

// A ring that is filled clockwise from the top, `fill` going from 0 to 1.
Canvas {
    property real fill: 0
    property real thickness: 12
    property color color: Theme.gold

    function stroke(pen: var, share: real, ink: color) {
        pen.beginPath()
        pen.arc(width / 2, height / 2, (width - thickness) / 2, -Math.PI / 2, (2 * share - 0.5) * Math.PI)
        pen.strokeStyle = ink
        pen.stroke()
    }

    height: width
    onFillChanged: requestPaint()
    onPaint: {
        const pen = getContext("2d")
        pen.reset()
        pen.lineWidth = thickness
        pen.lineCap = "round"
        stroke(pen, 1, Theme.line)
        if (fill > 0)
            stroke(pen, Math.min(1, fill), color)
    }
}
