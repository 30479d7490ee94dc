/*
 * Keeps the opponent that start() picks, so that the avatar can be refreshed later from events.
 */
#pragma once

#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// Says whom the playlist is chosen against.
class PlaylistOpponentScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, countryFlag)
    SCENE_REF(Button, avatarButton)
    SCENE_REF(Image, avatar)
    SCENE_REF(Label, description)

protected:
    void onEnable() override;
    void start() override;

private:
    // Null until start() has run, and afterwards too when the opponent is random.
    PlayerPtr opponent;
};
