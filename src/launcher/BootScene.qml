import QtQuick
import Leitmotif

// Never seen as a scene: it stays for the whole run as the root of the managers and of what is drawn above screens.
Item {
    id: root

    objectName: "Managers"
    anchors.fill: parent

    CameraManager { background: Theme.night }

    BootScript {
        managersContainer: root

        resourcesManager: Component {
            Item {
                ResourcesManager {
                    redColor: Theme.wrong
                    greenColor: Theme.right
                    scoreInactiveColor: Theme.muted
                    scoreActiveColor: Theme.gold
                }
            }
        }

        gameManager: Component {
            Item {
                GameManager {}
                Connexions {}
            }
        }

        managers: [
            Component {
                Item {
                    LanguageManager {}
                    CountryManager {}
                    AudioManager {}
                    DownloadManager {}
                    ExperienceManager { playlistEmptyColor: Theme.muted }
                    PlaylistManager {}
                }
            },
            Component { PromoCanvas {} },
            Component { AdsOverlay {} },
            Component { ExperiencePopup {} },
            Component { LoaderOverlay {} },
            Component { NoticeOverlay {} },
            Component { PopupOverlay {} },
            Component { FacebookDialog {} }
        ]
    }
}
