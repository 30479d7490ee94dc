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
    // How far the name's line may run past the block's inner edge, over what lies below that line.
    property real reach: 0
    // The score and the stars stand beside the avatar.
    readonly property real column: width - face.width - Theme.gap

    height: 92

    // A name that would elide at the usual size but fits at a slightly smaller one takes that one; a longer one
    // elides at the usual size, where it stays easy to read.
    TextMetrics { id: usual; font { family: Theme.textFont; weight: Font.DemiBold; pixelSize: Theme.captionSize } text: pseudo.text }
    TextMetrics { id: smaller; font { family: Theme.textFont; weight: Font.DemiBold; pixelSize: 15 } text: pseudo.text }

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
        x: block.mirrored ? -block.reach : face.width + Theme.gap
        y: 2
        width: block.column + block.reach
        size: usual.advanceWidth > width && smaller.advanceWidth <= width ? smaller.font.pixelSize : Theme.captionSize
        strong: true
        horizontalAlignment: block.mirrored ? Text.AlignRight : Text.AlignLeft
    }
    Heading {
        id: points
        objectName: block.side + "PlayerScore"
        x: block.mirrored ? 0 : pseudo.x
        y: 24
        width: block.column
        height: 44
        color: Theme.gold
        horizontalAlignment: pseudo.horizontalAlignment
    }
    AnimatorItem {
        id: starHolder

        property bool big: false

        x: block.mirrored ? block.column - width : points.x
        y: 68
        width: symbols.width
        height: symbols.height
        scale: big ? 1.3 : 1
        transformOrigin: block.mirrored ? Item.TopRight : Item.TopLeft

        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

        SymbolRow { id: symbols; symbolSize: 19 }
    }
}
