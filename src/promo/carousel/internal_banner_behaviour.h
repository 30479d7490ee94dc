#pragma once

#include "platform/scene/component.h"

// A banner that comes with the game. The server can ask for it by its objectName.
class InternalBannerBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, view)
    // An ActionType: 2 is a place in the game.
    SCENE_VALUE(int, actionType, 2)
    SCENE_VALUE(QString, actionString, {})
    SCENE_VALUE(float, displayedDuration, 30)
};
