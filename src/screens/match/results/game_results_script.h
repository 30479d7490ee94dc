#pragma once

#include "core/log/class_logger.h"
#include "platform/ui/button.h"
#include "screens/match/results/music_results_scores_panel_behaviour.h"
#include "screens/match/results/result_tracks.h"
#include "screens/match/top_bar/match_header.h"

// The results of a match: a title card, then one row per question while the scores count up, then the ways on.
class GameResultsScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchHeader, header)
    SCENE_REF(Label, playlistTitle)
    SCENE_REF(QQuickItem, clapResume)
    SCENE_REF(Label, clapText)
    SCENE_REF(Image, clapPlaylistIcon)
    SCENE_REF(Label, clapPlaylistTitle)
    SCENE_REF(QQuickItem, listParent)
    SCENE_REF(QQmlComponent, rowPrefab)
    SCENE_VALUE(QString, resultRowSound, {})
    SCENE_REF(QQuickItem, bottomToolbar)
    SCENE_LIST(QQuickItem, classicToolbarPanels)
    // The first one leads to the lobby.
    SCENE_LIST(QQuickItem, soloToolbarPanels)
    SCENE_LIST(QQuickItem, soloTutoPanels)
    SCENE_REF(QQuickItem, soloFreePanel)
    SCENE_REF(Label, soloFreeText)
    SCENE_REF(QQuickItem, soloGoldPanel)
    SCENE_REF(Label, soloGoldText)
    SCENE_REF(Button, chatButtonPanel)
    SCENE_REF(Image, chatButtonImage)
    SCENE_REF(QQuickItem, mandatoryText)
    SCENE_REF(ResultTracks, tracks)
    // The way on from the track sheet.
    SCENE_REF(Button, movieNextButton)

public:
    // Everything comes at once, as on the way back from the chat. For one visit only.
    static inline bool instant = false;
    // The question whose track sheet was opened last.
    static inline int currentQuestion = 0;
    // Set by the track sheet before it leaves for the partner's sign-in.
    static inline bool fromDeezer = false;
    static inline Sprite posterBeforeDeezer;

    Q_INVOKABLE void Next();
    Q_INVOKABLE void NextSoloGoLobby();
    Q_INVOKABLE void NextSoloOtherPlaylists();
    Q_INVOKABLE void NextSoloSamePlaylist();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void countSoloMatch();
    void saveOpponent();
    // The time that it takes, in seconds.
    float showTitleCard();
    void showHeader();
    void showRows(float delay);
    void revealRow(int question, MusicResultsScoresPanelBehaviour& row);
    void finishReveal();
    void showSoloToolbar();
    void showDuelToolbar();
    void GetDefi(int code);

    DefiPtr defi;
    bool previousResults = false;
    // I have just sent a challenge, so there is nothing to compare yet.
    bool firstTurn = false;
    // After a run of solo matches only the lobby is offered.
    bool forceSoloLobby = false;
    bool _awaitsMatch = false;
    // The tutorial asked to open, automatically or not, and waits for the rows.
    std::optional<bool> _tutoAutoOpen;
};
