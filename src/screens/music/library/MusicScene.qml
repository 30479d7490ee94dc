pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

GamePage {
    id: page

    goesBack: false
    onBackClicked: script.LeaveScene()
    actions: Item {
        width: Theme.tapSize
        height: width

        Icon { id: emblem; anchors.centerIn: parent; color: Theme.goldLight }
    }
    overlay: TrackPanel {
        id: panel
        script: detail
        toolbar: [
            SecondaryButton {
                id: backToFavorites
                width: parent.width
                icon: "arrow_back"
                key: "Music.Favorites"
                onClicked: panel.actions.Close()
            },
            SecondaryButton {
                id: backToLast
                width: parent.width
                icon: "arrow_back"
                key: "Music.Last"
                onClicked: panel.actions.Close()
            }
        ]

        MovieDetailScript { id: detail; view: panel.view }
        StoreLinksScript { buttons: panel.links }
    }

    MatchBadge { parent: page.backButton; automatic: true }
    MusicScript {
        id: script
        favoriteTracksView: MusicView {
            titleKey: "Music.Favorites"
            icon: "favorite"
            noTracksPanel: noFavorites
            button: favoritesTab
            detailBackButton: backToFavorites
        }
        lastTracksView: MusicView {
            titleKey: "Music.Last"
            icon: "history"
            noTracksPanel: noLastTracks
            button: lastTab
            detailBackButton: backToLast
        }
        loadingPanel: veil
        transparentPanel: guard
        iconImage: emblem
        titleText: page.titleLabel
        listPanel: list
        builder: grid
        bubblePagination: pager.pagination
        slideTween: slide
        scrollView: viewport
        mandatoryText: courtesy
        listToolbar: tabs
        detailToolbar: panel.footer
    }

    Item {
        id: list
        // The pages slide through the page's margins.
        anchors { fill: parent; leftMargin: -page.padding; rightMargin: -page.padding; bottomMargin: tabs.height + (pager.visible ? 0 : Theme.gap) }
        visible: false

        DragArea {
            id: viewport
            width: parent.width
            height: parent.height - (pager.visible ? pager.height : 0)
            clip: true

            SlideEvent {}
            Row {
                ListSlideTween { id: slide }
                MusicSceneBuilder {
                    id: grid
                    itemPrefab: TrackRow { width: parent ? parent.width : 0 }
                    listPrefab: Item {
                        width: viewport.width
                        height: viewport.height

                        MusicPageBehaviour { id: leaf; rowsParent: rows.content; onScrollToTop: rows.scrollToTop() }
                        ScrollArea { id: rows; anchors { fill: parent; leftMargin: page.padding; rightMargin: page.padding } spacing: 8; visible: leaf.inSight }
                    }
                }
            }
        }
        BubblePager { id: pager; anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter } }
    }

    EmptyState { id: noFavorites; objectName: "noTracksPanel"; y: parent.height / 4; width: parent.width; visible: false; art: "art/disc"; key: "Music.NoFavorites" }
    EmptyState { id: noLastTracks; objectName: "noTracksPanel"; y: noFavorites.y; width: parent.width; visible: false; key: "Music.NoLast" }

    Column {
        id: tabs
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.tight

        Caption { id: courtesy; width: parent.width; key: "Track.Courtesy"; centered: true }
        SecondaryButton {
            id: favoritesTab
            objectName: "GoToFavoriteTracksTab"
            width: parent.width
            visible: false
            icon: "favorite"
            key: "Music.Favorites"
            onClicked: script.GoToFavoriteTracksTab()
        }
        SecondaryButton {
            id: lastTab
            objectName: "GoToLastTracksTab"
            width: parent.width
            icon: "history"
            key: "Music.Last"
            onClicked: script.GoToLastTracksTab()
        }
    }

    Rectangle { id: veil; anchors.fill: list; color: Theme.shade; visible: false; opacity: list.visible ? 1 : 0 }
    MouseArea { id: guard; anchors { fill: parent; margins: -page.padding; topMargin: 0 } visible: false }
}
