import QtQuick
import Leitmotif

// The surface that rows and panels lie on.
Rectangle {
    property bool outlined: false
    property bool highlighted: false

    radius: Theme.radius
    color: highlighted ? Theme.raised : Theme.surface
    border { width: outlined ? 2 : 0; color: Theme.line }
}
