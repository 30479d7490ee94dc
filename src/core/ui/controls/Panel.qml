import QtQuick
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
        id: face

        readonly property int api: panel.GraphicsInfo.api

        function draw() {
            if (api !== GraphicsInfo.Unknown)
                setSource(api === GraphicsInfo.Software ? "PanelPath.qml" : "PanelRectangle.qml", { panel: panel })
        }

        anchors.fill: parent
        onApiChanged: draw()
        Component.onCompleted: draw()
    }
}
