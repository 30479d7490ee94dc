import QtQuick
import Leitmotif

// Asks whether to play the player of a ranking row.
Shade {
    id: sheet

    readonly property alias avatar: avatar
    readonly property alias name: name
    readonly property alias country: country

    signal accepted()
    signal declined()

    visible: false

    Card {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.wide
        height: column.height + 2 * Theme.wide
        outlined: true

        Picture { x: (parent.width - width) / 2; y: -30; width: 380; height: 380; source: "art/glow"; opacity: 0.6 }
        Column {
            id: column
            x: Theme.wide
            y: Theme.wide
            width: parent.width - 2 * x
            spacing: Theme.gap

            Label { width: parent.width; key: "Ranking.Challenge"; size: Theme.leadSize; centered: true; wrap: true }
            Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; size: 160; ringColor: Theme.gold }
            Heading { id: name; width: parent.width; centered: true }
            Caption { id: country; width: parent.width; visible: text !== ""; centered: true }
            PrimaryButton { objectName: "OkJouer"; width: parent.width; icon: "play_arrow"; key: "Play"; onClicked: sheet.accepted() }
            SecondaryButton { objectName: "NackJouer"; width: parent.width; key: "Ranking.NotNow"; onClicked: sheet.declined() }
        }
    }
}
