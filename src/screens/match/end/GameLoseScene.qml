import Leitmotif

// A loss or a draw.
GameEndPage {
    won: false
}
