import QtQuick
import Leitmotif

// A button with a caption and, optionally, an icon before it.
TapArea {
    id: button

    property string icon
    property color color: Theme.raised
    property color edgeColor: Theme.line
    property color textColor: Theme.text
    property int size: Theme.subtitleSize
    // Keeps the tap target while the face is drawn lower, as in a list row.
    property real faceHeight: height
    property bool iconOnly: false
    readonly property bool hasIcon: glyph.hasSprite

    implicitWidth: measure.advanceWidth + row.lead + 2 * Theme.margin

    onIconChanged: glyph.source = icon.includes("/") || !icon ? icon : "icon:" + icon
    onSpriteChanged: glyph.sprite = sprite

    Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: button.faceHeight
        radius: Math.min(Theme.radius, height / 3.5)
        borderWidth: 2
        borderColor: button.edgeColor
        startColor: Qt.lighter(button.color, button.pressed ? 0.95 : 1.14)
        color: button.color
    }

    Row {
        id: row

        readonly property real lead: button.hasIcon ? glyph.width + spacing : 0

        anchors.centerIn: parent
        spacing: Theme.gap

        Picture {
            id: glyph
            anchors.verticalCenter: parent.verticalCenter
            width: button.size
            height: button.size
            visible: button.hasIcon
            color: button.icon.includes("/") ? "white" : button.textColor
        }
        Text {
            id: caption

            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 1 }
            width: Math.min(measure.advanceWidth + 2, button.width - row.lead - 2 * Theme.gap)
            visible: !button.iconOnly
            text: button.text
            textFormat: Text.PlainText
            color: button.textColor
            font: measure.font
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.captionSize
            elide: Text.ElideRight
        }
    }

    TextMetrics {
        id: measure
        text: button.text
        font { family: Theme.displayFont; pixelSize: button.size; weight: Font.Bold; letterSpacing: 1 }
    }
}
