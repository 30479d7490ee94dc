import QtQuick
import Leitmotif

// Opens the experience legend.
IconButton {
    objectName: "OpenXPPopup"
    icon: "stars"
    key: "Experience.Title"
    tint: Theme.muted
    onClicked: Navigation.OpenXPPopup()

    XPButtonScript {}
}
