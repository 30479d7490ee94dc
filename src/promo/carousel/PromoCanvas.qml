pragma ComponentBehavior: Bound
import QtQuick
import Leitmotif

// The promo carousel, kept across scenes, with the banners that come with the game.
Item {
    anchors.fill: parent

    BannerManager {
        id: carousel

        area: strip
        container: row
        reduceMask: mask
        remoteTemplate: PromoSlide { reduced: mask.visible }
        internalBanners: [music, ranking, friends]
    }

    InternalBannerBehaviour {
        id: music
        objectName: "music"
        actionString: '{"scene": "Music", "view": "favorites"}'
        view: PromoSlide { reduced: mask.visible; art: "art/banners/music"; key: "Promo.Music" }
    }
    InternalBannerBehaviour {
        id: ranking
        objectName: "ranking"
        actionString: '{"scene": "GeneralRanking", "view": "movies"}'
        view: PromoSlide { reduced: mask.visible; art: "art/banners/ranking"; key: "Promo.Ranking" }
    }
    InternalBannerBehaviour {
        id: friends
        objectName: "friends"
        actionString: '{"scene": "GameOpponent"}'
        view: PromoSlide { reduced: mask.visible; art: "art/banners/friends"; key: "Promo.Friends" }
    }

    // While it is shown, a banner is a card in line with the page; otherwise it runs from edge to edge.
    Item { id: mask }

    DragArea {
        id: strip

        objectName: "carousel"
        y: carousel.atBottom ? parent.height - height : carousel.topOffset
        width: parent.width
        height: Theme.stripHeight
        visible: false
        clip: true

        // Not a TapArea: the carousel clicks only when the banner leads somewhere.
        ButtonBase {
            objectName: "PointerClickEvent"
            anchors.fill: parent
            opacity: pressed ? 0.8 : 1
            onClicked: carousel.PointerClickEvent()

            Accessible.role: Accessible.Button
            Accessible.name: text

            Translator { key: "Promo.Banner" }
            Row { id: row }
        }
    }
    // Beside the strip, not in it, which would cut it at the canvas's sides.
    Shade { anchors.fill: strip; visible: strip.visible && SceneShade.up; onPressed: SceneShade.press() }
}
