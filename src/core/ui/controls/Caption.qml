import Leitmotif

// Secondary text.
Label {
    size: Theme.captionSize
    color: Theme.muted
}
