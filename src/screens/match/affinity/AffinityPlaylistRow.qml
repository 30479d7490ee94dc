import QtQuick
import Leitmotif

// A playlist between my opponent's experience of it and mine.
TapArea {
    id: row

    objectName: "SelectPlaylist"
    width: parent ? parent.width : 0
    height: 104
    text: title.text
    pressedScale: 0.99

    AffinityPlaylistBehaviour { button: row; playlistIcon: art; playlistTitle: title; opponentSymbols: his; mySymbols: mine }
    Card { anchors.fill: parent; highlighted: row.pressed }
    Picture { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 58; height: 58 }
    SymbolRow { id: his; x: Theme.margin; y: 24; symbolSize: 28 }
    SymbolRow { id: mine; x: row.width - width - Theme.margin; y: his.y; symbolSize: 28 }
    Heading { id: title; x: Theme.margin; y: 68; width: row.width - 2 * x; size: Theme.leadSize; centered: true }
}
