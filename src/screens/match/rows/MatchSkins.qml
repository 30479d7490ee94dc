import QtQuick
import Leitmotif

MatchPanelSkinBehaviour {
    playerTurnSkin: MatchPanelSkin {
        backgroundColor: Theme.raised
        closeColor: Theme.muted
        mainTextColor: Theme.text
        secondaryTextColor: Theme.muted
        gameButtonColor: Theme.blue
        gameTextColor: Theme.textOnBright
    }
    opponentTurnSkin: MatchPanelSkin {
        backgroundColor: Theme.surface
        closeColor: Theme.muted
        mainTextColor: Theme.text
        secondaryTextColor: Theme.muted
        gameButtonColor: Theme.line
        gameTextColor: Theme.text
    }
}
