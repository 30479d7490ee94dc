import QtQuick
import Leitmotif

// The headline and first words of an article. A soundtrack has a cover, an event may have a flag.
TapArea {
    id: row

    width: parent ? parent.width : 0
    height: Math.max(112, texts.height + 2 * Theme.gap)
    key: "Edito.Read"
    pressedScale: 0.99

    ArticleBehaviour { title: headline; article: words; flag: country; picture: cover; readButton: row }
    Card { anchors.fill: parent; highlighted: row.pressed }
    Picture { id: cover; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: hasSprite ? 88 : 0; height: 88; radius: Theme.smallRadius; crop: true }
    Picture { id: country; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 36; radius: 4 }
    Column {
        id: texts
        x: (country.visible ? country.x + country.width : cover.x + cover.width) + Theme.gap + 4
        anchors.verticalCenter: parent.verticalCenter
        width: chevron.x - x
        spacing: 2

        Heading { id: headline; width: parent.width; size: 28; wrap: true; maxLines: 2 }
        Caption { id: words; width: parent.width; wrap: true }
    }
    Icon { id: chevron; x: row.width - width - Theme.tight; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; color: Theme.muted }
}
