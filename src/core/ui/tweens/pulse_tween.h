#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Draws the eye: after each pause its object swells a few times, and flashes if it has a `color`.
class PulseTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, scale, 1.05F)
    SCENE_VALUE(float, duration, 0.12F)
    SCENE_VALUE(QColor, color, Qt::white)
    SCENE_VALUE(int, repetitions, 2)
    SCENE_VALUE(float, delay, 2)

public:
    void Init(bool withColor);
    // Both do nothing before Init().
    void Play() { _sequence.restart(); }
    void Stop();

protected:
    void onDisable() override { _sequence.pause(); }

private:
    void appendMove(float toScale, const QColor& toColor);

    // Invalid when the object does not flash.
    QColor _baseColor;
    Sequence _sequence;
};
