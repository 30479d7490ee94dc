#pragma once

#include "core/log/class_logger.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

// My avatar, name, address and birth date, kept current; see AccountPanel.qml.
class AccountPanelScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, playerAvatar)
    SCENE_REF(Label, playerName)
    SCENE_REF(Label, playerEmail)
    SCENE_REF(Label, playerBirthDate)

protected:
    void onEnable() override;
    void onDisable() override { _avatar.clear(); }

private:
    void refresh();

    AvatarRegistry _avatar;
};
