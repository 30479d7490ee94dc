import QtQuick
import Leitmotif

GamePage {
    id: page

    titleKey: "GameChoice.Title"
    goesBack: false
    onBackClicked: script.GoBack()
    actions: TutorialButton { id: help }
    overlay: Tutorial {
        startButton: help
        titleKey: "Tuto.Playlist.Title"

        TutorialTip { id: chooseTip; art: "art/tutorial/hand"; key: "Tuto.Playlist.Choose" }
        TutorialTip { icon: "star"; key: "Tuto.Playlist.Stars" }
        TutorialTip { id: heartTip; icon: "favorite_border" }
        TutorialTip { id: tabTip; icon: "tab" }
    }

    GameChoiceScript {
        id: script
        tabs: [favorites, series, movies]
        content: panel
        scrollerController: playlists
        scroller: list
        favoriteTextPanel: noFavorite
        tutoChoose: chooseTip
        tutoHeart: heartTip
    }
    PlaylistsScrollerController { id: playlists; scroller: list; prefab: PlaylistCell {} }
    PlaylistOpponentScript { countryFlag: face.flag; avatarButton: portrait; avatar: face.image; description: against }
    TutorialGameChoiceScript { tutoNbFavoriteTextHaut: tabTip.label; tutoNbFavoriteTextMilieu: heartTip.label }
    TutorialGameChoice2Script { tutoNbFavoriteTextHaut: tabHint; tutoNbFavoriteTextMilieu: noFavorite.label }

    Item {
        id: panel
        anchors.fill: parent

        TapArea {
            id: portrait
            key: "GameChoice.Opponent"
            dimsWhenDisabled: false

            Avatar { id: face; size: portrait.width; ringColor: portrait.interactable ? Theme.blue : Theme.line }
        }
        Heading {
            id: against
            anchors { left: portrait.right; leftMargin: Theme.margin; right: parent.right; verticalCenter: portrait.verticalCenter }
            size: Theme.subtitleSize
            color: Theme.goldLight
            wrap: true
            maxLines: 2
        }
        Tabs {
            id: tabBar
            anchors { top: portrait.bottom; topMargin: Theme.gap + 4 }
            width: parent.width

            Tab { id: favorites; objectName: "favoritesTab"; icon: "favorite"; key: "GameChoice.Favorites" }
            Tab { id: series; objectName: "seriesTab"; icon: "tv"; key: "GameChoice.Series" }
            Tab { id: movies; objectName: "moviesTab"; icon: "movie"; key: "GameChoice.Movies" }
        }
        RecyclingView {
            id: list
            anchors { left: parent.left; right: parent.right; top: tabBar.bottom; topMargin: Theme.gap; bottom: parent.bottom }
        }
        EmptyState {
            id: noFavorite
            anchors.verticalCenter: list.verticalCenter
            width: parent.width
            visible: false

            Caption { id: tabHint; x: Theme.wide; width: parent.width - 2 * x; centered: true; wrap: true }
        }
    }
}
