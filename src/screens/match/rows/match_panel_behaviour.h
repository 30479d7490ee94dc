#pragma once

#include "screens/match/rows/player_row_behaviour.h"

// The colours of a match row.
class MatchPanelSkin : public RowSkin {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, mainTextColor, {})
    SCENE_VALUE(QColor, secondaryTextColor, {})
    SCENE_VALUE(QColor, gameButtonColor, {})
    SCENE_VALUE(QColor, gameTextColor, {})
};

// The skins of a list of matches; see MatchSkins.qml.
class MatchPanelSkinBehaviour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchPanelSkin, playerTurnSkin)
    SCENE_REF(MatchPanelSkin, opponentTurnSkin)
};

// The widgets of the row of a pending challenge or of a saved opponent; see MatchRow.qml.
class MatchPanelBehaviour : public PlayerRowBehaviour {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, closeButton)
    SCENE_REF(Image, closeIcon)
    SCENE_REF(Button, messengerButton)
    SCENE_REF(Image, bubbleIcon)
    SCENE_REF(Label, opponentName)
    SCENE_REF(Label, opponentScore)
    SCENE_REF(Label, vsText)
    SCENE_REF(Label, vsColon)
    SCENE_REF(Label, playerName)
    SCENE_REF(Label, playerScore)
    SCENE_REF(QQuickItem, playlistPanel)
    SCENE_REF(Image, playlistIcon)
    SCENE_REF(Label, playlistTitle)
    // It looks like a button only while it is interactable.
    SCENE_REF(Button, gamePanel)
    SCENE_REF(Label, gameText)
    VIEW_PROPERTY(QColor, gameButtonColor, setGameButtonColor, {})

public:
    void applyMatchSkin(const MatchPanelSkin& skin);
    void showScores(int mine, int his);
    void showPlaylist(const PlaylistPtr& playlist);
    // Without an action, the text is a mere status.
    void showGame(const QString& textKey, const Action& action = {});
};
