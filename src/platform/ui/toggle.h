#pragma once

#include "platform/ui/button.h"

// A button with two states. Setting isOn from code raises nothing.
class Toggle : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    VIEW_PROPERTY(bool, isOn, setIsOn, false)

public:
    // The player flipped it.
    Event<bool> onValueChanged;

protected:
    void activate() override {
        setIsOn(!_isOn);
        onValueChanged.raise(isOn());
        Button::activate();
    }
};
