#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"
#include "platform/ui/image.h"

// A light that swings between two angles, `duration` seconds each way.
class SpotTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, image)
    SCENE_VALUE(float, startAngle, 0)
    SCENE_VALUE(float, endAngle, 0)
    SCENE_VALUE(float, duration, 1)

protected:
    void awake() override;
    void onEnable() override { _sequence.play(); }
    void onDisable() override { _sequence.pause(); }

private:
    Sequence _sequence;
};
