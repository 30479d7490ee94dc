import QtQuick
import Leitmotif

GamePage {
    id: page

    LobbyWaitingMatches {
        id: script

        title: page.titleLabel
        panelPrefab: MatchRow {}
        parentTransform: list.rows
        scrollbar: list.view
        paginationBehaviour: list.pagination
        skin: MatchSkins {}
    }
    PagedRows { id: list; anchors.fill: parent }
    EmptyState { anchors.centerIn: parent; width: parent.width; visible: script.empty; key: "Lobby.NoneWaiting" }
}
