#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Slides the popup in from the left and out to the right over its dimmed background.
class PopupTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, background)
    SCENE_REF(QQuickItem, popup)
    SCENE_VALUE(float, backgroundAlpha, 0.6F)
    SCENE_VALUE(float, backgroundDuration, 0.5F)
    SCENE_VALUE(float, outsidePosX, 700)
    SCENE_VALUE(float, popupDuration, 0.7F)

public:
    // Cancels a close under way, along with its callback.
    void Open();
    void Close(Action done);
    void Reset();

protected:
    void awake() override { Reset(); }

private:
    Sequence& slide(float alpha, float x);

    Sequence _sequence;
};
