import QtQuick
import Leitmotif

// One player of a ranking.
TapArea {
    id: row

    readonly property bool onPodium: holder.rang >= 1 && holder.rang <= 3

    objectName: "rankingRow"
    width: parent ? parent.width : 0
    height: 80
    text: name.text
    pressedScale: 0.99

    ClassementPanelBehaviour {
        id: holder
        button: row
        backgroundImage: card
        avatarIcon: avatar.image
        avatarDetail: avatar.detail
        countryFlag: avatar.flag
        countryCode: country
        playerName: name
        rating: points
        progression: arrow
        jouable: mark
    }

    Card { id: card; anchors.fill: parent; color: holder.mine ? Theme.velvet : row.pressed ? Theme.raised : Theme.surface }
    Panel {
        anchors.centerIn: rank
        width: 44
        height: 44
        radius: 22
        visible: row.onPodium
        color: row.onPodium ? Theme.podium[holder.rang - 1] : "transparent"
    }
    Heading {
        id: rank
        objectName: "rang"
        x: Theme.tight
        width: 60
        height: row.height + 2
        text: holder.rang
        size: Theme.subtitleSize
        color: row.onPodium ? Theme.textOnBright : Theme.text
        centered: true
    }
    RowAvatar { id: avatar; x: 72; y: 10; size: 60 }
    Heading { id: name; x: 148; y: 12; width: points.x - x - Theme.tight; size: 28; shrink: false }
    Caption { id: country; x: name.x; y: 45 }
    Icon { id: arrow; x: name.x + (country.visible ? 36 : 0); y: 44; size: 24; color: Theme.muted }
    Heading {
        id: points
        x: mark.x - width - Theme.gap
        width: 92
        height: row.height + 2
        size: Theme.subtitleSize
        color: Theme.goldLight
        horizontalAlignment: Text.AlignRight
    }
    Icon { id: mark; x: row.width - width - 14; y: (row.height - height) / 2; size: 38 }
}
