import QtQuick
import Leitmotif

// The tappable avatar of a row. Hand `image`, `flag` and `detail` to the row's holder.
Avatar {
    readonly property alias detail: detail

    scale: detail.scale

    TapArea { id: detail; anchors.centerIn: parent; key: "Row.Affinity" }
}
