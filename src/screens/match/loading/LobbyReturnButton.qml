import Leitmotif

// The way out of a match that cannot go on. Its controller shows it.
PrimaryButton {
    visible: false
    icon: "home"
    key: "Match.Lobby"
    onClicked: Navigation.goToScene("Lobby")
}
