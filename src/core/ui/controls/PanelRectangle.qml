import QtQuick
import Leitmotif

// How a Panel is drawn by a graphics card.
Rectangle {
    id: face

    required property Panel panel

    radius: panel.cornerRadius
    border { width: face.panel.borderWidth; color: face.panel.borderColor }
    gradient: Qt.colorEqual(panel.startColor, panel.color) ? null : blend
    color: panel.color

    Gradient {
        id: blend
        orientation: face.panel.across ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0; color: face.panel.startColor }
        GradientStop { position: 1; color: face.panel.color }
    }
}
