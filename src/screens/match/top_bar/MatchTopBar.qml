import QtQuick
import Leitmotif

// Both players around the playlist's icon, or me alone beside it. Hand `header` to the controller.
Item {
    id: bar

    readonly property alias header: header
    readonly property alias me: me

    width: parent.width
    height: 104

    MatchHeader { id: header; leftPlayer: opponent.behaviour; rightPlayer: me.behaviour; playlistIcon: cover }

    Card { anchors.fill: parent }
    // In a duel both names run on over the cover, which stands below their line, up to a gap between them.
    TopBarPlayer {
        id: opponent
        side: "left"
        x: 10
        y: 6
        width: (bar.width - cover.width) / 2 - 18
        reach: bar.width / 2 - Theme.tight - x - width
        visible: !header.solo
    }
    TopBarPlayer {
        id: me
        side: header.solo ? "solo" : "right"
        x: header.solo ? opponent.x : bar.width - width - opponent.x
        y: opponent.y
        width: header.solo ? cover.x - opponent.x - Theme.gap : opponent.width
        reach: header.solo ? 0 : opponent.reach
    }
    Picture {
        id: cover
        x: header.solo ? bar.width - width - Theme.gap : (bar.width - width) / 2
        y: header.solo ? (bar.height - height) / 2 : opponent.y + 30
        width: header.solo ? 80 : 56
        height: width
        radius: Theme.smallRadius
    }
}
