#pragma once

#include "platform/scene/component.h"

// Marks a scene object; it has no behaviour of its own.
class PlayerMonitor : public Component {
    Q_OBJECT
    QML_ELEMENT
};
