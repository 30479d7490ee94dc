import QtQuick
import Leitmotif

// The game's emblem, name and promise.
Column {
    width: 460

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190
        height: 200

        Picture { anchors.centerIn: reel; width: 420; height: 420; source: "art/glow" }
        Picture { id: reel; width: 190; height: 190; source: "art/logo_mark" }
    }
    Heading { width: parent.width; key: "Login.Name"; size: 104; centered: true }
    Label { width: parent.width; key: "Login.Tagline"; size: Theme.leadSize; color: Theme.goldLight; centered: true; shrink: true }
}
