import QtQuick
import Leitmotif

// Consent to news by e-mail.
SwitchRow {
    id: optin

    objectName: "optinToggle"
    width: parent.width
    size: Theme.captionSize
    key: "Profile.Optin"

    ToggleOptinBehaviour { toggle: optin }
}
