import QtQuick
import Leitmotif

// Shows a sprite: `source: "art/coin"`, `source: "icon:close"`, or whatever its controller sets.
// It has no size of its own.
ImageBase {
    id: picture

    Item {
        width: picture.width * picture.fillAmount
        height: picture.height
        clip: picture.fillAmount < 1

        Image {
            width: picture.width
            height: picture.height
            source: picture.rendition
            fillMode: picture.crop ? Image.Stretch : Image.PreserveAspectFit
        }
    }
}
