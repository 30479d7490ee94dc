import QtQuick
import Leitmotif

// The surface that rows and panels lie on.
Panel {
    property bool outlined: false
    property bool highlighted: false

    radius: Theme.radius
    color: highlighted ? Theme.raised : Theme.surface
    borderWidth: outlined ? 2 : 0
    borderColor: Theme.line
}
