/*
 * Ties a toggle to one static setting, which it reads when first enabled and writes from then on.
 */
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/toggle.h"

// Shows and writes PlayersManager::optin; see OptinSwitch.qml.
class ToggleOptinBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Toggle, toggle)

public:
    void OnTogglePressed();

protected:
    void onEnable() override;

private:
    bool _shown = false;
};
