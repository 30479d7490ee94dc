import QtQuick
import Leitmotif

// The effect and its module load only once it is shown, and only where shaders exist.
SceneBlurBase {
    id: blur

    readonly property bool wanted: visible && GraphicsInfo.api !== GraphicsInfo.Software

    onWantedChanged: effect.setSource(wanted ? "SceneBlurEffect.qml" : "", { source: blur.scene })

    Loader { id: effect; anchors.fill: parent }
}
