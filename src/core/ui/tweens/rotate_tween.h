#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Turns its object clockwise, one full turn in `duration` seconds, without end.
class RotateTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, autostart, false)
    SCENE_VALUE(float, duration, 1)

public:
    void Play() { _sequence.play(); }
    void Pause() { _sequence.pause(); }
    // Leaves the object upright.
    void Stop();

protected:
    void awake() override;
    void onEnable() override { autostart ? Play() : Pause(); }
    void onDisable() override { Pause(); }

private:
    Sequence _sequence;
};
