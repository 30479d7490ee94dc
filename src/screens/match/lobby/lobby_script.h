/*
 * Declares the component behind the lobby screen. Two parallel lists, one for my matches and one
 * for the waiting ones, each have a panel, a container for their rows, a number label and a
 * counter. The inbox button carries its own badge and label for unread messages. The scene
 * supplies these objects by reference.
 */
#pragma once

#include "core/log/class_logger.h"
#include "screens/match/rows/match_panel_behaviour.h"

#include <QQmlComponent>

// The home screen: the challenges that await my move or my opponents', and the ways to the rest of the game.
class LobbyScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQmlComponent, matchPanelPrefab)
    SCENE_REF(QQmlComponent, seeMorePanel)
    SCENE_REF(MatchPanelSkinBehaviour, skin)
    SCENE_REF(QQuickItem, myMatchesPanel)
    SCENE_REF(QQuickItem, myMatchesRows)
    SCENE_REF(Label, myMatchesNumberText)
    SCENE_REF(QQuickItem, waitingMatchesPanel)
    SCENE_REF(QQuickItem, waitingMatchesRows)
    SCENE_REF(Label, waitingMatchesNumberText)
    SCENE_REF(Label, opponentsLabel)
    SCENE_REF(QQuickItem, rankingButton)
    SCENE_REF(QQuickItem, tutoRankingButton)
    SCENE_REF(QQuickItem, editoButton)
    SCENE_REF(QQuickItem, tutoEditoButton)
    SCENE_REF(QQuickItem, humlarkButton)
    SCENE_REF(QQuickItem, tutoHumlarkButton)
    SCENE_REF(Button, inboxButton)
    SCENE_REF(Image, inboxButtonImage)
    SCENE_REF(QQuickItem, unreadMessagesBadge)
    SCENE_REF(Label, unreadMessagesNumber)

public:
    // Q_INVOKABLE lets QML call this and GoToMusic by name, so renaming either one breaks a scene
    // that uses it without any compile error.
    Q_INVOKABLE void CreateMatch();
    Q_INVOKABLE void GoToMusic();

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void openInbox();
    void showUnreadMessages();
    void buildLists(int code);
    void addSavedOpponents(const PlayerList& opponents);
    void addMyMatches();
    void addWaitingMatches();
    void leaveForMatch();
    void SetMatchesDescription();
    void slideRowsIn();

    int myMatchesCount = 0;
    int waitingMatchesCount = 0;
    // A plain member rather than a static one, so a newly created lobby starts with false again.
    bool _rowsHaveSlid = false;
};
