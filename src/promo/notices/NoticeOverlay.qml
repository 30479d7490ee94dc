import QtQuick
import QtQuick.Layouts
import Leitmotif

// The panel of in-game notices, over a blurred game.
Item {
    anchors.fill: parent

    InterstitialTween { id: drop; panel: card; background: veil; halo: rays; startY: 1000 }

    InterstitialBehaviour {
        id: notice

        canvas: root
        tween: drop
        titleText: title
        messageImage: picture
        messageText: message
        subText: footer
        actionButton: action
        goldArea: gold
        goldText: goldCaption
        images: ({ welcome: "art/notices/welcome", gold: "art/popup/gold", trophy: "art/trophy", info: "art/popup/info" })
    }

    Item {
        id: root

        objectName: "notice"
        anchors.fill: parent
        visible: false
        enabled: !notice.closing

        Item {
            id: veil

            anchors.fill: parent

            SceneBlur { anchors.fill: parent }
            Shade { opacity: 0.75 }
        }
        Picture { id: rays; anchors.centerIn: card; width: 860; height: 860; source: "art/rays" }

        Card {
            id: card

            readonly property real minHeight: 250
            readonly property real heightStep: 22
            readonly property real naturalHeight: column.implicitHeight + 2 * Theme.wide

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.wide
            height: minHeight + Math.max(0, Math.ceil((naturalHeight - minHeight) / heightStep)) * heightStep
            borderWidth: 3
            borderColor: Theme.gold

            ColumnLayout {
                id: column

                anchors.centerIn: parent
                width: parent.width - 2 * Theme.wide
                spacing: Theme.margin

                Heading {
                    id: title
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.wide
                    Layout.rightMargin: Theme.wide
                    color: Theme.goldLight
                    centered: true
                    wrap: true
                    maxLines: 3
                }
                RowLayout {
                    spacing: Theme.margin

                    Picture { id: picture; Layout.preferredWidth: 140; Layout.preferredHeight: 140 }
                    Label { id: message; Layout.fillWidth: true; centered: !picture.visible; wrap: true; maxLines: 14 }
                }
                RowLayout {
                    id: gold

                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    Layout.maximumWidth: column.width
                    spacing: Theme.gap

                    Picture { Layout.preferredWidth: 44; Layout.preferredHeight: 44; source: "art/coin" }
                    Heading { id: goldCaption; Layout.fillWidth: true; size: Theme.subtitleSize; color: Theme.goldLight }
                }
                PrimaryButton { id: action; Layout.fillWidth: true }
                Caption { id: footer; Layout.fillWidth: true; centered: true; wrap: true; maxLines: 4 }
            }

            IconButton { objectName: "Close"; anchors.right: parent.right; icon: "close"; key: "Close"; tint: Theme.muted; onClicked: notice.Close() }
        }
    }
}
