import QtQuick
import Leitmotif

// What the partner wrote, under its translation or under the reason why there is none.
Column {
    id: original

    property OpponentChatAreaBehaviour message

    spacing: Theme.tight

    Rectangle { width: parent.width; height: 2; color: Theme.line }
    Caption { objectName: "secondaryText"; width: parent.width; text: original.message?.secondaryText ?? ""; wrap: true }
    Caption {
        objectName: "googleTranslateInfo"
        visible: original.message?.translationState === OpponentChatAreaBehaviour.Success
        key: "Chat.Translated"
        size: 14
        color: Theme.blue
    }
}
