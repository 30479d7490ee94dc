#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// The time bar of a timer cell, from wherever it stands to full.
class TimeProgressTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    // From 0 to 1.
    VIEW_PROPERTY(double, progress, setProgress, 0)

public:
    // Any bar is full.
    static inline Event<> OnComplete;

    void Play(float seconds) {
        _sequence.kill();
        _sequence = Sequence(this);
        _sequence.append(Tween::property(this, "progress", 1, seconds).ease(QEasingCurve::Linear)).onComplete([] {
            OnComplete.raise();
        });
    }
    void Pause() { _sequence.pause(); }
    void Resume() { _sequence.play(); }
    void Complete() {
        if (!_sequence || progress() >= 1)
            return;
        _sequence.kill();
        setProgress(1);
        OnComplete.raise();
    }

protected:
    void onDisable() override { Pause(); }

private:
    Sequence _sequence;
};
