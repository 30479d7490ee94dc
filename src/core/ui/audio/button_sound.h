#pragma once

#include "platform/scene/component.h"

// Gives the button that it is declared in the shared click sound.
class ButtonSound : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Clicks even while the button is not interactable.
    SCENE_VALUE(bool, force, false)

protected:
    void awake() override;
};
