import Leitmotif

// A Material Icons glyph: `name: "close"`.
Picture {
    property string name
    property real size: Theme.iconSize

    implicitWidth: size
    implicitHeight: size
    source: name ? "icon:" + name : ""
    color: Theme.text
}
