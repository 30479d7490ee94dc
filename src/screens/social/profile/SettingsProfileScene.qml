import QtQuick
import Leitmotif

GamePage {
    titleKey: "Profile.Title"
    overlay: Shade { id: dark; visible: false }

    SettingsProfileScript {
        id: script
        darkPanel: dark
        birthDateButton: birthDate
        birthDatePulse: pulse
        birthDateCatchPhrase: catchPhrase
        editProfileButton: edit
        facebookPanel: facebook
        popupFBText: facebookNote
        loginAccountButton: standardAccount
        loginVelmoraAccountButton: partnerAccount
        logoutButton: logout
    }

    ScrollArea {
        anchors.fill: parent

        AccountPanel {
            rightPadding: birthDate.visible ? 96 : Theme.margin

            IconButton {
                id: birthDate
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                filled: true
                icon: "cake"
                tint: Theme.goldLight
                key: "Profile.BirthDate"
                onClicked: Navigation.goToScene("EditProfile")

                PulseTween { id: pulse; scale: 1.4; duration: 0.4; repetitions: 2; delay: 2 }
            }
        }
        Caption { id: catchPhrase; width: parent.width; key: "Profile.BirthDatePrompt"; color: Theme.goldLight; centered: true; wrap: true }
        ListRow { id: edit; width: parent.width; icon: "edit"; key: "Profile.Edit"; onClicked: Navigation.goToScene("EditProfile") }
        ListRow { objectName: "GoFavorites"; width: parent.width; icon: "favorite_border"; key: "Profile.Favorites"; onClicked: script.GoFavorites() }
        ListRow { objectName: "Notification"; width: parent.width; icon: "mail_outline"; key: "Contact.Title"; onClicked: script.Notification() }

        Label {
            width: parent.width
            height: implicitHeight + Theme.wide
            visible: !logout.visible
            key: "Profile.GuestNote"
            color: Theme.muted
            centered: true
            wrap: true
        }
        PrimaryButton {
            id: standardAccount
            objectName: "LoginAccount"
            width: parent.width
            icon: "mail_outline"
            key: "Login.Account"
            onClicked: script.LoginAccount()
        }
        PrimaryButton {
            id: partnerAccount
            objectName: "LoginAccount"
            width: parent.width
            icon: "badge"
            key: "Login.PartnerAccount"
            onClicked: script.LoginAccount()
        }
        Column {
            id: facebook
            width: parent.width
            spacing: Theme.gap

            SecondaryButton { objectName: "LoginFacebook"; width: parent.width; icon: "people"; key: "Login.Facebook"; onClicked: script.LoginFacebook() }
            Caption { id: facebookNote; width: parent.width; key: "Login.FacebookNote"; centered: true; wrap: true }
        }
        SecondaryButton { id: logout; objectName: "Logout"; width: parent.width; icon: "logout"; key: "Profile.Logout"; onClicked: script.Logout() }
    }
}
