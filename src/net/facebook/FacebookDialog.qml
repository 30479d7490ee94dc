import QtQuick
import QtQuick.Layouts
import Leitmotif

// The login, share and invitation dialog of the Facebook stand-in. Game time stands still under it: nothing here moves.
Item {
    objectName: "facebookDialog"
    anchors.fill: parent
    visible: FacebookStandIn.dialog !== FacebookStandIn.Closed

    FacebookDialogScript {}

    // Made the first time the dialog opens, then kept: most runs never open it.
    Deferred {
        anchors.fill: parent
        content: Component {
            Item {
                id: panel

                readonly property bool login: FacebookStandIn.dialog === FacebookStandIn.Login
                readonly property bool share: FacebookStandIn.dialog === FacebookStandIn.Share

                function suggestName() { name.text = FacebookStandIn.suggestedName }

                anchors.fill: parent
                visible: FacebookStandIn.dialog !== FacebookStandIn.Closed

                onVisibleChanged: if (visible) panel.suggestName()
                Component.onCompleted: panel.suggestName()

                Shade {}

                Card {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.wide
                    height: column.height + 2 * Theme.wide
                    outlined: true

                    ColumnLayout {
                        id: column

                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.wide
                        spacing: Theme.gap

                        Heading { Layout.fillWidth: true; key: "FacebookStandIn.Title"; color: Theme.blue; centered: true }
                        Caption {
                            Layout.fillWidth: true
                            Layout.bottomMargin: Theme.gap
                            key: "FacebookStandIn.Notice"
                            centered: true
                            wrap: true
                        }

                        TextField {
                            id: name

                            objectName: "facebookName"
                            Layout.fillWidth: true
                            visible: panel.login
                            key: "FacebookStandIn.Name"
                            icon: "person_outline"
                            characterLimit: 40

                            onAccepted: FacebookStandIn.confirm(text)
                        }
                        Caption {
                            Layout.fillWidth: true
                            visible: panel.login
                            key: "FacebookStandIn.NameHint"
                            centered: true
                            wrap: true
                        }

                        Heading {
                            Layout.fillWidth: true
                            visible: !panel.login
                            text: FacebookStandIn.title
                            size: Theme.subtitleSize
                            centered: true
                            wrap: true
                            maxLines: 3
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: !panel.login
                            text: FacebookStandIn.message
                            centered: true
                            wrap: true
                            maxLines: 8
                        }

                        PrimaryButton {
                            objectName: "facebookConfirm"
                            Layout.fillWidth: true
                            Layout.topMargin: Theme.gap
                            key: "FacebookStandIn." + (panel.login ? "Login" : panel.share ? "Share" : "Invite")
                            interactable: !panel.login || name.text.trim() !== ""

                            onClicked: FacebookStandIn.confirm(name.text)
                        }
                        SecondaryButton {
                            objectName: "facebookCancel"
                            Layout.fillWidth: true
                            key: "FacebookStandIn.Cancel"

                            onClicked: FacebookStandIn.cancel()
                        }
                    }
                }
            }
        }
    }
}
