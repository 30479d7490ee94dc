#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Times the excerpt of a track panel, whose bar follows `progress`. The excerpt ends when the bar does.
class MusicProgressTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    // From 0 to 1.
    VIEW_PROPERTY(double, progress, setProgress, 0)
    VIEW_PROPERTY(bool, isRunning, setIsRunning, false)

public:
    // With the seconds played.
    static inline Event<float> OnStop;

    void Play(float length);
    void Stop();

protected:
    void onDisable() override { _sequence.pause(); }

private:
    Sequence _sequence;
    float _length = 0;
};
