import QtQuick
import Leitmotif

// A row of the settings that links or unlinks the streaming account. It hides when the server offers no partner.
ListRow {
    id: row

    objectName: "streamingButton"
    icon: "queue_music"
    key: "Partner.Title"
    onClicked: script.Click()

    StreamingButtonScript { id: script; streamingButton: row; on: linked; off: unlinked }
    Caption { id: linked; anchors { right: row.value.right; verticalCenter: parent.verticalCenter } key: "Partner.Linked"; color: Theme.blue; strong: true }
    Caption { id: unlinked; anchors { right: row.value.right; verticalCenter: parent.verticalCenter } key: "Partner.Unlinked" }
}
