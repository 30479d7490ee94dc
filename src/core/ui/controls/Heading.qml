import Leitmotif

// A title or a score.
Label {
    display: true
    size: Theme.titleSize
    shrink: !wrap
}
