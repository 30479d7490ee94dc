import Leitmotif

GamePage {
    titleKey: "Edito.Chart"

    EditoTopLikeScript { topLikeTrackPrefab: ChartRow {} topLikeTrackParent: chart.content }
    ScrollArea { id: chart; anchors.fill: parent; spacing: Theme.tight }
}
