import QtQuick
import Leitmotif

// One player, large: avatar, name, stars and, when asked for, score.
Column {
    id: portrait

    // "left", "right" or "solo": the start of its items' names.
    required property string side
    property alias showsScore: points.visible
    property alias ringColor: face.ringColor
    readonly property alias behaviour: behaviour

    width: 210
    spacing: Theme.tight

    TopBarPanelBehaviour {
        id: behaviour
        name: pseudo
        avatar: face.image
        countryFlag: face.flag
        score: points
        experiencePanel: symbols
    }

    Avatar { id: face; anchors.horizontalCenter: parent.horizontalCenter; size: 124 }
    Label { id: pseudo; objectName: portrait.side + "PlayerName"; width: parent.width; strong: true; centered: true }
    SymbolRow { id: symbols; anchors.horizontalCenter: parent.horizontalCenter }
    Heading {
        id: points
        objectName: portrait.side + "PlayerScore"
        width: parent.width
        visible: false
        size: Theme.scoreSize
        centered: true
    }
}
