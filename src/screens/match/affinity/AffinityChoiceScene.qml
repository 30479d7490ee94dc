import QtQuick
import Leitmotif

GamePage {
    titleKey: "Affinity"
    goesBack: false
    onBackClicked: script.Back()

    AffinityChoiceScript {
        id: script

        playerPrefab: OpponentRow {}
        playerParentTransform: list.rows
        paginationBehaviour: list.pagination
        skin: OpponentSkins {}
    }
    Item {
        id: intro

        width: parent.width
        height: 76

        Picture { id: art; x: Theme.gap; width: 68; height: 68; source: "art/modes/affinity" }
        Label { x: 98; width: parent.width - x; height: art.height; key: "Affinity.Intro"; color: Theme.muted; wrap: true }
    }
    PagedRows { id: list; anchors { fill: parent; topMargin: intro.height } }
}
