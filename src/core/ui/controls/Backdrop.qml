import QtQuick
import Leitmotif

// The dark of the auditorium, behind every screen.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.dusk }
        GradientStop { position: 0.55; color: Theme.night }
    }
}
