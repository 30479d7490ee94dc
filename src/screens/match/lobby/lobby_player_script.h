#pragma once

#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

// Me, at the head of the lobby: picture, flag and name.
class LobbyPlayerScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, myAvatar)
    SCENE_REF(Image, myFlag)
    SCENE_REF(Label, myName)

protected:
    void onEnable() override;
    void onDisable() override { _avatars.clear(); }

private:
    void refresh();

    AvatarRegistry _avatars;
};
