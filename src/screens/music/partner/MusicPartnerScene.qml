import QtQuick
import Leitmotif

GamePage {
    id: page

    component Outcome: Column {
        property alias art: picture.source
        property alias titleKey: title.key
        property alias key: sentence.key

        y: parent.height / 6
        width: parent.width
        spacing: Theme.margin
        visible: false

        Picture { id: picture; width: parent.width; height: 160 }
        Heading { id: title; width: parent.width; size: Theme.scoreSize; centered: true }
        Label { id: sentence; width: parent.width; height: implicitHeight + Theme.wide; color: Theme.muted; centered: true; wrap: true }
    }

    titleKey: "Partner.Title"
    goesBack: false
    onBackClicked: script.GoBack()
    // The page starts under the header.
    // The page is no scenery: it stays on the canvas.
    scenery: WebView {
        id: browser
        anchors { fill: parent; leftMargin: Viewport.sideRoom; rightMargin: Viewport.sideRoom }
        topInset: 8.75
    }

    MusicPartnerScript {
        id: script
        globalPanel: outcomes
        responseSuccessPanel: success
        responseErrorPanel: failure
        deezerWebViewScript: signIn
    }
    DeezerWebViewScript { id: signIn; webView: browser }

    Item {
        id: outcomes
        anchors.fill: parent

        Outcome {
            id: success
            art: "art/popup/success"
            titleKey: "Partner.Success"
            key: "Partner.SuccessText"

            PrimaryButton { objectName: "GoBack"; width: parent.width; key: "Partner.Continue"; onClicked: script.GoBack() }
        }
        Outcome {
            id: failure
            art: "art/broken_reel"
            titleKey: "Partner.Failure"
            key: "Partner.FailureText"

            PrimaryButton { objectName: "Open"; width: parent.width; key: "Partner.Retry"; onClicked: script.Open() }
            SecondaryButton { objectName: "GoBack"; width: parent.width; key: "Back"; onClicked: script.GoBack() }
        }
    }
}
