import QtQuick
import Leitmotif

// A track with its picture, its services and its heart. Hand `behaviour` to the controller.
TapArea {
    id: row

    readonly property alias behaviour: widgets
    property alias color: card.color
    property alias heartWidth: fullHeart.width

    implicitHeight: Theme.rowHeight
    pressedScale: 0.99
    dimsWhenDisabled: false

    MusicPanelBehaviour {
        id: widgets
        mainButton: row
        posterImage: poster
        coverImage: cover
        musicTitle: track
        movieTitle: film
        serviceCadre: services
        servicesParent: icons
        storeMusic: trackStore
        storeMovie: filmStore
        streamingMark: streamed
        servicePrefab: Picture { width: 28; height: 28 }
        likeButton: fullHeart
        dislikeButton: emptyHeart
        likeMark: liked
        serviceMark: synced
        dislikeMark: notLiked
    }

    Card { id: card; anchors.fill: parent; highlighted: row.pressed }
    Picture { id: poster; anchors.centerIn: cover; width: 52; height: 76; radius: Theme.tight; crop: true }
    Picture { id: cover; x: 10; y: (row.height - height) / 2; width: 68; height: 68; radius: Theme.tight; crop: true; visible: false }
    Heading {
        id: track
        x: cover.x + cover.width + Theme.gap
        y: row.height / 2 - height + 2
        width: (services.visible ? services.x - Theme.tight : fullHeart.x) - x
        size: 26
    }
    Caption { id: film; x: track.x; y: row.height / 2 + 4; width: track.width; size: 15 }

    Row {
        id: services
        anchors { right: fullHeart.left; verticalCenter: parent.verticalCenter }

        TapArea {
            id: filmStore
            width: 52
            visible: false
            key: "Track.BuyFilm"
            Icon { anchors.centerIn: parent; name: "local_movies"; color: Theme.blue }
        }
        TapArea {
            id: trackStore
            width: 52
            visible: false
            key: "Track.BuyTrack"
            Picture { anchors.centerIn: parent; width: 40; height: 40; source: "art/providers/store_note" }
        }
        Picture { id: streamed; width: 28; height: Theme.tapSize; visible: false; source: "art/providers/streaming" }
        Row { id: icons; y: (Theme.tapSize - height) / 2; spacing: 4 }
    }

    TapArea {
        id: fullHeart
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: liked.visible
        key: "Track.Unlike"
    }
    TapArea { id: emptyHeart; anchors.fill: fullHeart; visible: notLiked.visible; key: "Track.Like" }
    Icon { id: liked; anchors.centerIn: fullHeart; scale: fullHeart.scale; visible: false; name: "favorite"; color: Theme.heart }
    Icon { id: notLiked; anchors.centerIn: fullHeart; scale: emptyHeart.scale; name: "favorite_border"; color: Theme.muted }
    Icon { id: synced; x: liked.x + 26; y: liked.y + 24; size: 18; visible: false; name: "sync"; color: Theme.blue }
}
