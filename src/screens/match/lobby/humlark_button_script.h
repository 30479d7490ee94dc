#pragma once

#include "platform/scene/component.h"

// The lobby's link to the sibling music-clip product.
class HumlarkButtonScript : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnButtonPressed();
};
