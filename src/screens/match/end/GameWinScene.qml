import Leitmotif

GameEndPage {
    won: true
    scenery: Spotlights {}
}
