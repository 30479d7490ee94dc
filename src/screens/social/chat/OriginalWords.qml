import QtQuick
import Leitmotif

// What the partner wrote: small, under its translation; or as he wrote it, over the reason why there is none.
Column {
    id: original

    property OpponentChatAreaBehaviour message
    readonly property bool failed: !!original.message && original.message.translationState !== OpponentChatAreaBehaviour.Success

    spacing: Theme.tight

    Rectangle { width: parent.width; height: 2; visible: !original.failed; color: Theme.line }
    Caption {
        objectName: "secondaryText"
        width: parent.width
        text: original.message?.secondaryText ?? ""
        size: original.failed ? Theme.bodySize : Theme.captionSize
        color: original.failed ? Theme.text : Theme.muted
        wrap: true
    }
    Rectangle { width: parent.width; height: 2; visible: original.failed; color: Theme.line }
    Caption {
        objectName: "googleTranslateInfo"
        visible: original.message?.translationState === OpponentChatAreaBehaviour.Success
        key: "Chat.Translated"
        size: 14
        color: Theme.blue
    }
}
