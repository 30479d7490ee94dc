import QtQuick
import Leitmotif

// One thing that a tutorial explains: a drawing (`art`) or the icon of the control in question, and a sentence.
// Its children go into the sentence's label, which is where an ITranslatorReplace belongs.
Item {
    id: tip

    default property alias fillers: sentence.data
    property alias key: sentence.key
    property alias art: drawing.source
    property alias icon: glyph.name
    readonly property alias label: sentence

    width: parent.width
    height: Math.max(drawing.height, sentence.implicitHeight)

    Picture {
        id: drawing

        anchors.verticalCenter: parent.verticalCenter
        width: 76
        height: tip.icon ? 60 : width

        Panel { anchors.centerIn: parent; width: 60; height: 60; radius: 30; visible: tip.icon !== ""; color: Theme.raised }
        Icon { id: glyph; anchors.centerIn: parent; color: Theme.goldLight }
    }
    Label {
        id: sentence
        anchors { left: drawing.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: parent.verticalCenter }
        wrap: true
    }
}
