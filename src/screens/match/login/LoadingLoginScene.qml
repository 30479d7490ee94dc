import QtQuick
import Leitmotif

Page {
    id: page

    hasHeader: false
    padding: Theme.wide

    scenery: [
        Spotlights { id: spots },
        Seats { anchors.bottom: parent.bottom; width: parent.width },
        Picture { width: 130; height: 260; source: "art/curtain" },
        Picture { x: parent.width; width: 130; height: 260; source: "art/curtain"; transform: Scale { xScale: -1 } }
    ]

    overlay: [
        Item {
            id: help

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            width: helpButton.width
            height: helpButton.height

            TutorialButton { id: helpButton; filled: true; tint: Theme.text }
        },
        Tutorial {
            startButton: helpButton
            titleKey: "Tuto.Login.Title"

            TutorialTip { art: "art/tutorial/headphones"; key: "Tuto.Login.Listen" }
            TutorialTip { art: "art/tutorial/stopwatch"; key: "Tuto.Login.Speed" }
            TutorialTip { art: "art/tutorial/duel"; key: "Tuto.Login.Duel" }
            TutorialTip { icon: "person"; key: "Tuto.Login.Account" }
        },
        Shade { id: dark; visible: false }
    ]

    LoadingLoginScript {
        id: script

        music: "login_theme"
        menuPanel: menu
        menuAccountPanel: standardAccount
        menuVelmoraAccountPanel: partnerAccount
        popupFBText: facebookNote
        accountLoginPanel: login
        loginEmail: loginAddress
        loginPassword: loginSecret
        accountPasswordPanel: forgotten
        passwordForgottenEmail: forgottenAddress
        accountRegistrationPanel: registration
        registrationEmail: newAddress
        registrationPassword: newSecret
        accountTermsPanel: terms
        termsText: termsPage.source
        actionPanel: panels
        tutoButtonPanel: help
        darkPanel: dark
        spotsPanel: spots
    }

    KeyboardManager { movables: [panels]; tweenPosY: 220 }

    Marquee {
        // It makes room for a form.
        readonly property bool compact: panels.visible && !menu.visible

        anchors.horizontalCenter: parent.horizontalCenter
        y: compact ? Theme.margin : page.height * 0.11
        scale: compact ? 0.55 : 1
        transformOrigin: Item.Top

        Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
    }

    Item {
        id: panels

        anchors { fill: parent; topMargin: 236; bottomMargin: 70 }

        Column {
            id: menu

            anchors { bottom: parent.bottom; bottomMargin: page.height * 0.06 }
            width: parent.width
            spacing: Theme.gap + 2

            PrimaryButton {
                objectName: "GuestLogin"
                width: parent.width
                height: 88
                size: Theme.titleSize
                icon: "play_arrow"
                key: "Login.Guest"
                onClicked: script.GuestLogin()
            }
            SecondaryButton {
                id: standardAccount
                objectName: "AccountLogin"
                width: parent.width
                icon: "mail_outline"
                key: "Login.Account"
                onClicked: script.AccountLogin()
            }
            SecondaryButton {
                id: partnerAccount
                objectName: "AccountLogin"
                width: parent.width
                icon: "badge"
                key: "Login.PartnerAccount"
                onClicked: script.AccountLogin()
            }
            SecondaryButton {
                objectName: "FacebookLogin"
                width: parent.width
                icon: "people"
                key: "Login.Facebook"
                onClicked: script.FacebookLogin()
            }
            Caption { id: facebookNote; width: parent.width; key: "Login.FacebookNote"; centered: true; wrap: true }
        }

        LoginForm {
            id: login

            titleKey: "Login.Title"
            onBackClicked: script.CloseLogin()

            EmailField { id: loginAddress }
            PasswordField { id: loginSecret; onAccepted: script.ValidateLogin() }
            PrimaryButton { objectName: "ValidateLogin"; width: parent.width; key: "Login.Validate"; onClicked: script.ValidateLogin() }
            SecondaryButton {
                objectName: "AccountRegistration"
                width: parent.width
                key: "Login.Register"
                onClicked: script.AccountRegistration()
            }
            TextButton { objectName: "AccountPassword"; width: parent.width; key: "Login.Forgotten"; onClicked: script.AccountPassword() }
        }

        LoginForm {
            id: forgotten

            titleKey: "Login.Forgotten"
            onBackClicked: script.AccountLogin()

            Label { width: parent.width; key: "Login.ForgottenHelp"; color: Theme.muted; wrap: true }
            EmailField { id: forgottenAddress; onAccepted: script.ValidatePassword() }
            PrimaryButton { objectName: "ValidatePassword"; width: parent.width; key: "Login.Send"; onClicked: script.ValidatePassword() }
        }

        LoginForm {
            id: registration

            titleKey: "Login.Register"
            onBackClicked: script.CloseRegistration()

            EmailField { id: newAddress }
            PasswordField { id: newSecret; onAccepted: script.ValidateRegistration() }
            OptinSwitch {}
            PrimaryButton {
                objectName: "ValidateRegistration"
                width: parent.width
                key: "Login.ValidateRegistration"
                onClicked: script.ValidateRegistration()
            }
            Caption { width: parent.width; key: "Login.TermsNote"; centered: true; wrap: true }
            TextButton { objectName: "AccountTerms"; width: parent.width; key: "Login.Terms"; onClicked: script.AccountTerms() }
        }

        LoginForm {
            id: terms

            titleKey: "Login.Terms"
            onBackClicked: script.CloseTerms()

            ScrollArea {
                width: parent.width
                height: panels.height - 110

                RunningText { id: termsPage; width: parent.width; size: Theme.captionSize }
            }
        }
    }
}
