#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// A strip of pages that moves sideways.
class ListSlideTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, speed, 0.2F)

public:
    void Slide(double endX, bool instant);
    void Reset() { Slide(0, true); }

private:
    Sequence _sequence;
};
