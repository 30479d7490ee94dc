#pragma once

#include "platform/scene/component.h"

// Lifts a scene's panels while the soft keyboard is shown, so that the input in use stays in sight.
class KeyboardManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_LIST(QQuickItem, movables)
    // How far they rise.
    SCENE_VALUE(float, tweenPosY, 0)

public:
    // True when the keyboard has appeared, false when it has gone.
    static inline Event<bool> OnMove;

protected:
    void update() override;
    void onDisable() override;

private:
    void onKeyboardMove();

    bool _keyboardVisible = false;
    bool _allowTweening = true;
};
