#pragma once

#include "platform/scene/component.h"

// The switch of the sound effects.
class SettingsSoundScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(bool, soundOn, setSoundOn, false)

public:
    Q_INVOKABLE void ChangeSoundButton();

protected:
    void onEnable() override { refresh(); }

private:
    void refresh();
};

// The switch that shows, during the quiz, the opponent's avatar on the answer that he chose.
class SettingsOpponentAvatarScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(bool, opponentAvatarOn, setOpponentAvatarOn, false)

public:
    Q_INVOKABLE void ChangeOpponentAvatarButton();

protected:
    void onEnable() override { refresh(); }

private:
    void refresh();
};
