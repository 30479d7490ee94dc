#pragma once

#include "platform/ui/button.h"

// A button with two states. Setting isOn from code raises nothing.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    VIEW_PROPERTY(bool, isOn, setIsOn, false)
    // Off for a toggle whose state only its controller sets, such as a tab.
    SCENE_VALUE(bool, flipsOnClick, true)

public:
    // The player flipped it.
    Event<bool> onValueChanged;

protected:
    void activate() override {
        if (flipsOnClick) {
            setIsOn(!_isOn);
            onValueChanged.raise(isOn());
        }
        Button::activate();
    }
};
