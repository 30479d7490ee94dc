import QtQuick
import Leitmotif

// The sheet of a track and its film, for a page's `overlay`. It brings the banners that confirm a like. Its backdrop runs
// on beside the canvas to the window's edges, and it slides in from the window's left edge; its controls stay on the
// canvas.
Item {
    id: panel

    required property QtObject script
    // Under the sheet; it is as high as its children.
    property alias toolbar: footer.data
    readonly property alias footer: footer
    readonly property alias view: widgets
    readonly property alias links: stores.behaviour
    readonly property alias actions: dispatcher

    anchors { fill: parent; leftMargin: -Viewport.sideRoom; rightMargin: -Viewport.sideRoom }
    clip: true

    MovieActionDispatcher { id: dispatcher; script: panel.script }
    MusicProgressTween { id: progress }
    TrackPanelBehaviour {
        id: widgets
        slideTween: slide
        slideSound: "row_slide"
        trackPanel: sheet
        darkPanel: veil
        scrollview: scroll
        backgroundImage: background
        posterImage: poster
        coverImage: cover
        movieTitle: film
        musicTitle: track
        year: release
        copyright: filmRights
        copyrightMusic: musicRights
        playState: player.playState
        pauseState: player.pauseState
        loadState: player.loadState
        progressTween: progress
        directorsPanel: directors
        directorsText: directors.names
        actorsPanel: actors
        actorsText: actors.names
        composersPanel: composers
        composersText: composers.names
        singersPanel: singers
        singersText: singers.names
        deezerButton: signIn
        deezerEnabledPanel: linked
        deezerDisabledPanel: unlinked
        partnerSynchro: willSync
        partnerSyncDone: hasSynced
        shareButton: share
        likeMark: player.likeMark
        heartIcon: player.heartIcon
        serviceMark: player.serviceMark
        dislikeMark: player.dislikeMark
        heartPlusIcon: player.heartPlusIcon
        mandatoryText: courtesy
    }

    Item {
        id: sheet
        x: -width
        width: panel.width
        height: panel.height
        visible: false

        SlideTween { id: slide; leftPanel: panel }
        Shade { color: Theme.night }
        Picture { id: background; width: parent.width; height: 420; crop: true; opacity: 0.22 }
        Rectangle {
            anchors.fill: background
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.2) }
                GradientStop { position: 0.85; color: Theme.night }
            }
        }

        Item {
            anchors { fill: parent; leftMargin: Viewport.sideRoom; rightMargin: Viewport.sideRoom }

            IconButton { id: close; objectName: "Close"; x: Theme.tight; y: x; icon: "close"; key: "Close"; filled: true; onClicked: dispatcher.Close() }
            IconButton {
                id: share
                objectName: "Share"
                anchors { right: parent.right; top: parent.top; margins: Theme.tight }
                icon: "share"
                iconSize: 28
                key: "Track.Share"
                filled: true
                onClicked: dispatcher.Share()
            }

            ScrollArea {
                id: scroll
                anchors { fill: parent; margins: Theme.margin; topMargin: close.height + Theme.gap; bottomMargin: parent.height - footer.y + Theme.gap }
                spacing: Theme.margin

                Item {
                    width: parent.width
                    height: Math.max(poster.visible ? poster.height : cover.height, titles.height)

                    Picture { id: poster; width: 160; height: 236; radius: Theme.smallRadius; crop: true }
                    Picture { id: cover; width: 190; height: 190; radius: Theme.smallRadius; crop: true }
                    Column {
                        id: titles
                        x: (poster.visible ? poster.width : cover.width) + Theme.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x
                        spacing: Theme.tight

                        Heading { id: film; width: parent.width; wrap: true; maxLines: 3 }
                        Heading { id: track; width: parent.width; size: 26; color: Theme.goldLight; wrap: true; maxLines: 3 }
                        Label { id: release; color: Theme.muted }
                    }
                }

                TrackPlayer { id: player; width: parent.width; actions: dispatcher; bar: progress }

                Item {
                    id: linked
                    width: parent.width
                    height: 48

                    Picture { id: logo; width: 48; height: 48; source: "art/providers/streaming" }
                    Caption { id: willSync; anchors { fill: parent; leftMargin: logo.width + Theme.gap } key: "Track.WillSync"; wrap: true }
                    Caption { id: hasSynced; anchors.fill: willSync; key: "Track.HasSynced"; wrap: true }
                }
                Column {
                    id: unlinked
                    width: parent.width
                    spacing: Theme.tight

                    SecondaryButton {
                        id: signIn
                        objectName: "OpenDeezerAuth"
                        width: parent.width
                        icon: "art/providers/streaming"
                        key: "Partner.Link"
                        size: 26
                        onClicked: dispatcher.OpenDeezerAuth()
                    }
                    Caption { width: parent.width; key: "Partner.Promise"; centered: true; wrap: true }
                }

                Column {
                    width: parent.width
                    spacing: Theme.gap

                    TrackCredit { id: composers; key: "Track.Composers" }
                    TrackCredit { id: singers; key: "Track.Singers" }
                    TrackCredit { id: directors; key: "Track.Directors" }
                    TrackCredit { id: actors; key: "Track.Actors" }
                }

                StoreLinks { id: stores; width: parent.width }

                Column {
                    width: parent.width

                    Caption { id: filmRights; width: parent.width; size: 15; wrap: true }
                    Caption { id: musicRights; width: parent.width; size: 15; wrap: true }
                    Caption { id: courtesy; width: parent.width; size: 15; wrap: true; key: "Track.Courtesy" }
                }
            }

            Column { id: footer; x: Theme.margin; y: parent.height - height - Theme.gap; width: parent.width - 2 * x }
        }
        Shade { id: veil; visible: false }
    }

    NotificationPanel { anchors { fill: parent; leftMargin: Viewport.sideRoom; rightMargin: Viewport.sideRoom } }
}
