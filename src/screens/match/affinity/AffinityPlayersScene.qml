import QtQuick
import Leitmotif

GamePage {
    component Duellist: Column {
        readonly property alias block: block
        readonly property alias avatar: avatar

        width: 170
        spacing: Theme.tight

        DuellistBehaviour { id: block; flag: avatar.flag; avatar: avatar.image; playerName: name }
        Avatar { id: avatar; anchors.horizontalCenter: parent.horizontalCenter; size: 104 }
        Heading { id: name; width: parent.width; size: 28; centered: true }
    }

    titleKey: "Affinity"
    goesBack: false
    actions: XPButton {}
    overlay: AvatarZoom {}
    onBackClicked: script.RetourAffinite()

    AffinityPlayersScript {
        id: script

        mainPanel: duel
        backgroundPanel: choices
        playlistsParent: list.content
        affinityPlaylistPanel: AffinityPlaylistRow {}
        compatibilityText: percent
        joueurGauche: him.block
        joueurDroit: me.block
        avatarDetail: zoom
    }
    Item {
        id: duel

        anchors.fill: parent
        visible: false

        Picture { anchors.centerIn: dial; width: 300; height: 300; source: "art/glow"; opacity: 0.5 }
        Duellist { id: him; y: Theme.tight }
        TapArea { id: zoom; x: him.avatar.x; y: him.y; width: him.avatar.width; height: width; key: "Affinity.Zoom" }
        Duellist { id: me; anchors.right: parent.right; y: him.y }
        Dial {
            id: dial

            anchors.horizontalCenter: parent.horizontalCenter
            width: 124
            fill: script.compatibility

            Behavior on fill { NumberAnimation { duration: 2 * Theme.slow; easing.type: Easing.OutCubic } }
            Heading { id: percent; anchors.centerIn: parent; visible: text !== ""; size: 44; color: Theme.goldLight }
        }
        Caption { anchors { top: dial.bottom; horizontalCenter: dial.horizontalCenter } key: "Affinity.InCommon"; size: 15 }
        Item {
            id: choices

            anchors { fill: parent; topMargin: 166 }

            Caption { id: hint; width: parent.width; key: "Affinity.Hint"; centered: true; wrap: true }
            ScrollArea { id: list; anchors { fill: parent; topMargin: hint.height + Theme.gap; bottomMargin: all.height + Theme.gap } }
            PrimaryButton {
                id: all

                objectName: "JouerAvecCeJoueur"
                anchors.bottom: parent.bottom
                width: parent.width
                key: "Affinity.AllPlaylists"
                onClicked: script.JouerAvecCeJoueur()
            }
        }
    }
}
