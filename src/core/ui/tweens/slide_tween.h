#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// A side panel, laid out just left of its neighbour, that slides open over the neighbour's width.
class SlideTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, leftPanel)
    SCENE_VALUE(float, speed, 0.2F)

public:
    void Open(Action done = {}) { slideTo(leftPanel->width(), std::move(done)); }
    void Close(Action done = {}) { slideTo(0, std::move(done)); }

private:
    void slideTo(double x, Action done) {
        Sequence(this).append(Tween::moveX(object(), x, speed)).onComplete(std::move(done));
    }
};
