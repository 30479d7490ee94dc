import QtQuick
import Leitmotif

// A message of the partner, with its translation button.
ChatBubble {
    id: bubble

    readonly property bool untouched: holder.translationState === OpponentChatAreaBehaviour.Default
    readonly property bool loading: holder.translationState === OpponentChatAreaBehaviour.Loading
    readonly property bool translated: holder.translationState === OpponentChatAreaBehaviour.Success
    // A failed translation leaves his words where they were, and says why in the small line under them.
    readonly property bool failed: original.active && !translated

    message: holder
    extraHeight: original.active && !failed ? original.height + Theme.gap : 0
    words.y: failed ? wordsTop + original.height + Theme.tight : wordsTop
    words.size: failed ? Theme.captionSize : Theme.bodySize
    words.color: failed ? Theme.muted : Theme.text

    OpponentChatAreaBehaviour { id: holder; primaryText: bubble.words; translationButton: button }

    Loader {
        id: original
        x: bubble.words.x
        y: bubble.failed ? bubble.wordsTop : bubble.words.y + bubble.words.height + Theme.gap
        width: bubble.words.width
        active: holder.secondaryText !== ""
        sourceComponent: OriginalWords {}
        onLoaded: (item as OriginalWords).message = holder
    }
    TapArea {
        id: button
        x: bubble.width - width
        key: bubble.untouched || bubble.loading ? "Chat.Translate" : "Chat.Original"

        Icon {
            id: glyph
            anchors.centerIn: parent
            size: 28
            name: bubble.untouched ? "translate" : bubble.loading ? "autorenew" : "undo"
            color: bubble.untouched ? Theme.muted : Theme.blue

            NumberAnimation on rotation {
                running: bubble.loading
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                onStopped: glyph.rotation = 0
            }
        }
    }
}
