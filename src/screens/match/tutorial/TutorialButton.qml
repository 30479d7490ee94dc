import Leitmotif

// Opens the scene's Tutorial.
IconButton {
    icon: "help_outline"
    key: "Tuto.Open"
    tint: Theme.muted
}
