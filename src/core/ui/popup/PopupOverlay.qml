import QtQuick
import QtQuick.Layouts
import Leitmotif

// The modal popup.
Item {
    anchors.fill: parent

    // Out of sight beyond the window's edge, however wide it is.
    PopupTween { id: tween; background: shade; popup: panel; outsidePosX: 700 + Viewport.sideRoom }

    PopupManager {
        defaultIcon: "art/popup/info"
        iconImage: icon
        titleText: title
        messageText: message
        debugErrorText: errorCode
        firstButton: first
        secondButton: second
        closeButton: close
        lightboxPanelObject: lightbox
        popupTween: tween
    }

    Item {
        id: lightbox

        objectName: "popup"
        anchors.fill: parent
        visible: false

        Shade { id: shade; color: Theme.night }

        Card {
            id: panel

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wide
            height: column.height + 64 + Theme.wide
            outlined: true

            Picture {
                id: icon
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                width: 108
                height: 108
            }
            Label { id: errorCode; x: Theme.margin; y: Theme.margin; size: Theme.captionSize; color: Theme.muted }
            IconButton { id: close; anchors.right: parent.right; icon: "close"; key: "Close"; tint: Theme.muted }

            ColumnLayout {
                id: column

                x: Theme.wide
                y: 64
                width: parent.width - 2 * x
                spacing: Theme.gap

                Heading { id: title; Layout.fillWidth: true; centered: true; wrap: true; maxLines: 2 }
                Label { id: message; Layout.fillWidth: true; centered: true; wrap: true; maxLines: 14 }

                RowLayout {
                    Layout.topMargin: Theme.gap
                    spacing: Theme.gap
                    layoutDirection: Qt.RightToLeft

                    PrimaryButton { id: first; Layout.fillWidth: true; Layout.preferredWidth: 1; iconOnly: hasIcon }
                    SecondaryButton { id: second; Layout.fillWidth: true; Layout.preferredWidth: 1; iconOnly: hasIcon }
                }
            }
        }
    }
}
