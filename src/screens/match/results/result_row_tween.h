#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Brings a row of the results into place; until then it waits out of sight.
class ResultRowTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    // From 0, its own height out of place, to 1.
    VIEW_PROPERTY(double, arrival, setArrival, 0)

public:
    void Play(float seconds) { Sequence(this).append(Tween::property(this, "arrival", 1, seconds)); }
};
