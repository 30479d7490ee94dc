#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

#include <QQmlComponent>

// The three counts of one kind of challenges.
class MatchesTexts : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, total)
    SCENE_REF(Label, win)
    SCENE_REF(Label, lose)
};

// One opponent of the period.
class PeriodOpponentBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, opponentAvatar)
    SCENE_REF(Label, opponentName)
};

// The summary of the ranking period that has just ended, shown once after the login.
class GameTournamentResults : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(MatchesTexts, selfMatchesTexts)
    SCENE_REF(MatchesTexts, elseMatchesTexts)
    SCENE_REF(Label, gain)
    SCENE_REF(QQuickItem, playersParent)
    SCENE_REF(QQmlComponent, playerPrefab)
    // The share of my own challenges that I won, as far as it has been drawn.
    VIEW_PROPERTY(double, disc, setDisc, 0)

public:
    Q_INVOKABLE void Next();

protected:
    void start() override;
    void onDisable() override { playerAvatarUI.clear(); }

private:
    AvatarRegistry playerAvatarUI;
};
