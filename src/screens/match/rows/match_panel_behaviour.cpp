/*
 * Puts colours, scores, playlist and game button into the widgets of a match row. The methods are
 * independent, and each sets only its own part.
 */
#include "screens/match/rows/match_panel_behaviour.h"

#include "core/l10n/translate.h"
#include "model/playlists/playlist.h"

void MatchPanelBehaviour::applyMatchSkin(const MatchPanelSkin& skin) {
    applySkin(skin);
    closeIcon->setColor(skin.closeColor);
    for (Label* label : {countryCode, opponentName, opponentScore, playerName, playerScore})
        label->setColor(skin.mainTextColor);
    for (Label* label : {vsText, vsColon, playlistTitle})
        label->setColor(skin.secondaryTextColor);
    setGameButtonColor(skin.gameButtonColor);
    gameText->setColor(skin.gameTextColor);
}

// An opponent who has not played yet has no score: the row says so, as the results do.
void MatchPanelBehaviour::showScores(int mine, int his) {
    // A negative score of mine becomes 0, while a negative one of his means he has not played: -1
    // and -1 read "0" and "Waiting".
    playerScore->setText(QString::number(std::max(0, mine)));
    opponentScore->setText(his < 0 ? translate("Waiting") : QString::number(his));
}

void MatchPanelBehaviour::showPlaylist(const PlaylistPtr& playlist) {
    // Without a playlist the whole panel is hidden, so its old icon and title need no clearing.
    playlistPanel->setVisible(playlist != nullptr);
    if (!playlist)
        return;
    playlistIcon->setSprite(playlist->categoryIcon());
    playlistTitle->setText(playlist->title.toUpper());
}

void MatchPanelBehaviour::showGame(const QString& textKey, const Action& action) {
    gameText->setText(translate(textKey).toUpper());
    // An empty action converts to false, which leaves the button unresponsive.
    gamePanel->setInteractable(bool(action));
    gamePanel->setAction(this, action);
}
