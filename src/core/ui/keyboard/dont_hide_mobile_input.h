#pragma once

#include "platform/scene/component.h"

// Marks an input whose text line stays above the soft keyboard. It has no behaviour of its own.
class DontHideMobileInput : public Component {
    Q_OBJECT
    QML_ELEMENT
};
