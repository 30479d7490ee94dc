import QtQuick
import Leitmotif

GamePage {
    component Section: Column {
        property alias key: title.key

        width: parent.width
        spacing: Theme.tight

        Caption { id: title; x: Theme.tight; strong: true }
    }
    component DateField: TextField {
        width: 130
        characterLimit: 2
        horizontalAlignment: TextInput.AlignHCenter
        inputMethodHints: Qt.ImhDigitsOnly
    }
    component Separator: Label {
        width: 32
        height: Theme.tapSize
        text: "/"
        color: Theme.muted
        centered: true
    }

    titleKey: "Profile.Edit"

    EditProfileScript {
        id: script
        globalPanel: content
        emailFieldPanel: emailSection
        emailField: email
        pseudoFieldPanel: nameSection
        pseudoField: name
        birthDateDayField: day
        birthDateMonthField: month
        birthDateYearField: year
        birthDateSeparators: [first, second]
        passwordFieldsPanel: passwordSection
        currentPasswordField: current
        newPasswordField: chosen
        confirmPasswordField: repeated
        optinToggle: optin
    }

    Item {
        id: content
        anchors.fill: parent

        ScrollArea {
            anchors { fill: parent; bottomMargin: save.height + Theme.gap }
            spacing: Theme.gap

            Section {
                id: nameSection
                key: "Profile.Name"

                TextField { id: name; width: parent.width; icon: "person_outline"; key: "Profile.Name" }
            }
            Section {
                id: emailSection
                key: "Field.Email"

                EmailField { id: email }
            }
            Section {
                key: "Profile.BirthDate"

                Row {
                    DateField { id: day; key: "Profile.Day" }
                    Separator { id: first }
                    DateField { id: month; key: "Profile.Month" }
                    Separator { id: second }
                    DateField { id: year; width: content.width - 2 * (day.width + first.width); characterLimit: 4; key: "Profile.Year" }
                }
            }
            Section {
                id: passwordSection
                key: "Profile.ChangePassword"

                PasswordField { id: current; key: "Profile.CurrentPassword" }
                PasswordField { id: chosen; key: "Profile.NewPassword" }
                PasswordField { id: repeated; key: "Profile.ConfirmPassword" }
            }
            OptinSwitch { id: optin }
        }
        PrimaryButton {
            id: save
            objectName: "Validate"
            anchors.bottom: parent.bottom
            width: parent.width
            icon: "check"
            key: "Profile.Save"
            onClicked: script.Validate()
        }
    }
}
