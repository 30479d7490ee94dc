import QtQuick
import Leitmotif

// A quiet action that reads like a link.
TapArea {
    id: button

    property color color: Theme.blue

    implicitWidth: caption.implicitWidth + 2 * Theme.gap

    Text {
        id: caption

        anchors.fill: parent
        text: button.text
        textFormat: Text.PlainText
        color: button.color
        font { family: Theme.textFont; pixelSize: Theme.bodySize; weight: Font.DemiBold; underline: button.pressed }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
