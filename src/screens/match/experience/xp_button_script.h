#pragma once

#include "platform/scene/component.h"

// Sees to it that the button of the experience legend starts out visible.
class XPButtonScript : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void awake() override { object()->setVisible(true); }
};
