#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

#include <QQmlComponent>

// The widgets of one side of a PlayersScript.
class PlayerSideBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, playerName)
    SCENE_REF(Label, playerScore)
    SCENE_REF(Image, playerFlag)
    SCENE_REF(Image, playerAvatar)
    SCENE_REF(QQuickItem, starPanel)
};

// A header with the two players of a match, me on the left.
class PlayersScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(PlayerSideBehaviour, leftSide)
    SCENE_REF(PlayerSideBehaviour, rightSide)
    SCENE_REF(QQmlComponent, starOff)
    SCENE_REF(QQmlComponent, starOn)
    // Its `fillAmount` is set to the part that is still to be earned.
    SCENE_REF(QQmlComponent, starProgress)

public:
    void SetPlayers(const DefiPtr& defi, bool showScore);

protected:
    void onDisable() override { _avatars.clear(); }

private:
    void show(const PlayerSideBehaviour& side, const PlayerPtr& player, int score, bool showScore);
    void showStars(QQuickItem* panel, int exp);

    AvatarRegistry _avatars;
};
