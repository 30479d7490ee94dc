import QtQuick
import Leitmotif

// A track of the chart: its rank and trend, its film in bold, and perhaps a store.
Card {
    id: row

    width: parent ? parent.width : 0
    height: 80

    TopLikeTrackBehaviour { rankNumber: rank; arrowRanking: arrow; title: film; track: tune; linkAmazon: store }
    Heading { id: rank; x: Theme.tight; width: 52; height: row.height; centered: true; color: Theme.goldLight }
    Icon { id: arrow; x: rank.x + rank.width; anchors.verticalCenter: parent.verticalCenter; name: "remove"; size: 28; color: Theme.blue }
    Label {
        id: film
        x: arrow.x + arrow.width + Theme.gap + 4
        y: row.height / 2 - height + 2
        width: (store.visible ? store.x : row.width - Theme.gap) - x
        strong: true
    }
    Caption { id: tune; x: film.x; y: row.height / 2 + 4; width: film.width }
    IconButton {
        id: store
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        visible: false
        icon: "shopping_bag"
        iconSize: 28
        filled: true
        key: "Track.BuyTrack"
    }
}
