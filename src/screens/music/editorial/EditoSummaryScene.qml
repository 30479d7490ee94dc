import QtQuick
import Leitmotif

GamePage {
    component Section: Column {
        property alias key: heading.key
        property alias rowSpacing: list.spacing
        readonly property alias seeAll: all
        readonly property alias rows: list

        width: parent.width

        Item {
            width: parent.width
            height: all.height

            Heading { id: heading; width: all.x; height: parent.height; size: Theme.subtitleSize; color: Theme.goldLight }
            TextButton { id: all; anchors.right: parent.right; key: "Edito.SeeAll" }
        }
        Column { id: list; width: parent.width }
    }

    titleKey: "Edito.Summary"
    goesBack: false
    onBackClicked: script.Leave()

    EditoSummaryScript {
        id: script
        separatorPrefab: ArticleSeparator {}
        articlePrefab: ArticleTeaser {}
        eventParent: events.rows
        viewAllEvents: events.seeAll
        ostParent: osts.rows
        viewAllOSTs: osts.seeAll
        topLikePanel: chart
        trackPrefab: ChartRow {}
        topLikeParent: chart.rows
        seeAllTopLike: chart.seeAll
    }

    ScrollArea {
        anchors.fill: parent
        spacing: 0

        Section { id: events; key: "Edito.Events" }
        Section { id: osts; key: "Edito.OSTs" }
        Section { id: chart; key: "Edito.Chart"; rowSpacing: Theme.tight }
    }
}
