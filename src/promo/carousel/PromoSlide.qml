import QtQuick
import Leitmotif

// One banner of the carousel: a picture and, for one of our own, a line of text over it.
Item {
    id: slide

    property alias sprite: picture.sprite
    property alias art: picture.source
    property alias key: headline.key
    property bool reduced

    width: 540
    height: Theme.stripHeight

    Picture {
        id: picture

        anchors.centerIn: parent
        width: slide.width - (slide.reduced ? 2 * Theme.margin : 0)
        height: slide.height - (slide.reduced ? Theme.gap : 0)
        source: "art/banners/music"
        crop: true
        radius: slide.reduced ? Theme.smallRadius : 0
    }
    Heading { id: headline; anchors.centerIn: parent; width: 290; visible: key !== ""; size: Theme.subtitleSize; centered: true }
}
