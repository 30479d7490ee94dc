import QtQuick
import Leitmotif

// One message. Forty are made at once, so it holds as little as it can.
Item {
    id: bubble

    required property MessageChatAreaBehaviour message
    property bool mine: false
    // Room under the words, for a child.
    property real extraHeight: 0
    readonly property alias words: words
    // Where the words begin, under the name and the date.
    readonly property real wordsTop: 34

    objectName: "chatBubble"
    width: parent ? parent.width : 0
    height: words.y + words.height + extraHeight + 14

    Panel {
        id: face
        x: bubble.mine ? Theme.tapSize : 0
        width: bubble.width - Theme.tapSize
        height: bubble.height
        radius: Theme.radius
        color: bubble.mine ? Theme.velvet : Theme.raised

        // The square corner points at the speaker.
        Panel { x: bubble.mine ? face.width - width : 0; y: face.height - height; width: 24; height: 24; radius: 3; color: face.color }
    }
    Text {
        x: words.x
        y: Theme.gap
        width: words.width
        text: bubble.message.playerNameText + "  ·  " + bubble.message.dateText + "  " + bubble.message.hourText
        textFormat: Text.PlainText
        color: bubble.mine ? Theme.goldLight : Theme.muted
        font { family: Theme.textFont; pixelSize: 14 }
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideMiddle
    }
    Label { id: words; x: face.x + 18; y: bubble.wordsTop; width: face.width - 36; wrap: true }
}
