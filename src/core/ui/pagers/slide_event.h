#pragma once

#include "platform/scene/component.h"

// Turns the mostly horizontal drags of its own object, a DragArea, into swipes. A list inside it keeps the others.
class SlideEvent : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // The distance in window pixels, positive to the right.
    static inline Event<float> OnSlideCompleted;

protected:
    void onEnable() override;

private:
    QPointF _beginPos;
};
