import Leitmotif

// The one main action of a screen.
SecondaryButton {
    color: Theme.gold
    edgeColor: Theme.goldLight
    textColor: Theme.textOnBright
}
