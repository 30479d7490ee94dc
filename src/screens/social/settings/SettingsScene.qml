import QtQuick
import Leitmotif

GamePage {
    component Link: ListRow {
        required property string scene

        objectName: "open" + scene
        width: parent.width
        height: Theme.tapSize
        onClicked: Navigation.goToScene(scene)
    }
    component Section: Heading {
        x: Theme.tight
        width: parent.width - x
        height: 44
        size: 26
        color: Theme.muted
        verticalAlignment: Text.AlignBottom
    }
    component Flag: Picture {
        y: (parent.height - height) / 2
        width: 40
        height: 30
        radius: 4
    }

    titleKey: "Lobby.Settings"

    SettingsSoundScript { id: sound }
    SettingsOpponentAvatarScript { id: avatars }

    ScrollArea {
        anchors.fill: parent
        spacing: Theme.tight

        TapArea {
            objectName: "openSettingsProfile"
            width: parent.width
            height: account.height
            key: "Profile.Title"
            pressedScale: 0.99
            onClicked: Navigation.goToScene("SettingsProfile")

            AccountPanel { id: account; rightPadding: 52 }
            Icon { anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } name: "chevron_right" }
        }

        Section { key: "Settings.Game" }
        Link {
            scene: "SettingsLanguage"
            icon: "language"
            key: "Settings.Language"

            LanguageCountryButtonScript { languageFlagImage: language; countryFlagImage: country }
            Flag { id: language; x: country.x - width - Theme.tight }
            Flag { id: country; x: parent.width - width - 52 }
        }
        SwitchRow {
            objectName: "ChangeSoundButton"
            width: parent.width
            icon: isOn ? "volume_up" : "volume_off"
            key: "Settings.Sound"
            flipsOnClick: false
            isOn: sound.soundOn
            onClicked: sound.ChangeSoundButton()
        }
        SwitchRow {
            objectName: "ChangeOpponentAvatarButton"
            width: parent.width
            icon: "face"
            key: "Settings.OpponentAvatar"
            flipsOnClick: false
            isOn: avatars.opponentAvatarOn
            onClicked: avatars.ChangeOpponentAvatarButton()
        }
        StreamingButton { width: parent.width }

        Section { key: "Settings.Information" }
        Link { scene: "GameRules"; icon: "menu_book"; key: "Rules.Title" }
        Link { scene: "Notifications"; icon: "mail_outline"; key: "Contact.Title" }
        Link { scene: "Terms"; icon: "gavel"; key: "Login.Terms" }
        Link { scene: "Privacy"; icon: "shield"; key: "Privacy.Title" }
        Link { scene: "About"; icon: "info_outline"; key: "About.Title" }
    }
}
