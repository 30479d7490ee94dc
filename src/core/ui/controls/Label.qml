import QtQuick
import Leitmotif

// Plain text: the translation of `key`, or whatever its controller sets. It elides unless it wraps or shrinks.
LabelBase {
    id: label

    property alias key: translator.key
    property int size: Theme.bodySize
    property bool strong: false
    // The typeface of titles and scores, which has capitals only.
    property bool display: false
    property bool centered: false
    property alias horizontalAlignment: content.horizontalAlignment
    property alias verticalAlignment: content.verticalAlignment
    property bool wrap: false
    property alias maxLines: content.maximumLineCount
    // Takes a smaller size, down to 60 %, before it elides.
    property bool shrink: false

    implicitWidth: Math.ceil(content.implicitWidth)
    implicitHeight: content.implicitHeight
    baselineOffset: content.y + content.baselineOffset
    color: Theme.text

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Translator { id: translator }

    Text {
        id: content

        y: verticalAlignment === Text.AlignTop ? 0 : (label.height - height) / (verticalAlignment === Text.AlignBottom ? 1 : 2)
        width: label.width
        text: label.text
        textFormat: Text.PlainText
        color: label.color
        font.family: label.display ? Theme.displayFont : Theme.textFont
        font.pixelSize: label.size
        font.weight: label.display ? Font.Bold : label.strong ? Font.DemiBold : Font.Normal
        font.letterSpacing: label.display ? label.size / 40 : 0
        horizontalAlignment: label.centered ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        wrapMode: label.wrap ? Text.Wrap : Text.NoWrap
        maximumLineCount: label.wrap ? 100000 : 1
        elide: Text.ElideRight
        fontSizeMode: label.shrink ? Text.HorizontalFit : Text.FixedSize
        minimumPixelSize: label.size * 0.6
    }
}
