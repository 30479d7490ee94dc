import QtQuick
import Leitmotif

// An article in full.
Card {
    id: card

    // For a record cover rather than a photo.
    property bool square: false

    width: parent ? parent.width : 0
    height: column.height + 2 * Theme.margin
    outlined: true

    ArticleBehaviour { title: headline; article: words; flag: country; picture: photo; playlist: collection; link: more }
    Column {
        id: column
        x: Theme.margin
        y: x
        width: card.width - 2 * x
        spacing: Theme.gap + 4

        Picture {
            id: photo
            anchors.horizontalCenter: parent.horizontalCenter
            width: card.square ? height : parent.width
            height: 240
            source: "art/placeholder_cover"
            radius: Theme.smallRadius
            crop: !card.square
        }
        Item {
            width: parent.width
            height: headline.height

            Heading { id: headline; width: parent.width - (country.visible ? country.width + Theme.gap : 0); wrap: true }
            Picture { id: country; x: parent.width - width; y: 4; width: 48; height: 36; radius: 4 }
        }
        Caption { id: collection; width: parent.width; visible: text !== ""; color: Theme.goldLight; strong: true }
        Label { id: words; width: parent.width; wrap: true }
        PrimaryButton { id: more; width: parent.width; icon: "open_in_new" }
    }
}
