import QtQuick
import Leitmotif

// One player in the top bar: the avatar at the outer edge, then name, score and stars.
Item {
    id: block

    // "left", "right" or "solo": the start of its items' names.
    required property string side
    readonly property bool mirrored: side === "right"
    readonly property alias behaviour: behaviour
    readonly property alias stars: starHolder

    height: 92

    TopBarPanelBehaviour {
        id: behaviour
        name: pseudo
        avatar: face.image
        countryFlag: face.flag
        score: points
        experiencePanel: symbols
        experienceAnimator: starHolder
    }

    Avatar { id: face; x: block.mirrored ? block.width - width : 0; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: pseudo
        objectName: block.side + "PlayerName"
        x: block.mirrored ? 0 : face.width + Theme.gap
        y: 2
        width: block.width - face.width - Theme.gap
        size: Theme.captionSize
        strong: true
        horizontalAlignment: block.mirrored ? Text.AlignRight : Text.AlignLeft
    }
    Heading {
        id: points
        objectName: block.side + "PlayerScore"
        x: pseudo.x
        y: 24
        width: pseudo.width
        height: 44
        color: Theme.gold
        horizontalAlignment: pseudo.horizontalAlignment
    }
    AnimatorItem {
        id: starHolder

        property bool big: false

        x: block.mirrored ? pseudo.width - width : pseudo.x
        y: 68
        width: symbols.width
        height: symbols.height
        scale: big ? 1.3 : 1
        transformOrigin: block.mirrored ? Item.TopRight : Item.TopLeft

        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

        SymbolRow { id: symbols; symbolSize: 19 }
    }
}
