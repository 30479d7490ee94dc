pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// A list of articles with one of them open. Hand `behaviour` to the screen's controller.
ScrollArea {
    id: list

    property alias introKey: intro.key
    property bool covers: false
    readonly property alias behaviour: widgets

    anchors.fill: parent
    spacing: 0

    EditoListBehaviour {
        id: widgets
        scrollView: list
        rowsParent: list.content
        separatorPrefab: ArticleSeparator { height: 30 }
        detailPrefab: ArticleDetail { square: list.covers }
        teaserPrefab: ArticleTeaser {}
    }
    Label { id: intro; width: parent.width; height: 60; color: Theme.goldLight; shrink: true }
}
