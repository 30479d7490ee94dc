#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// A panel that grows from nothing and shrinks back. It always starts hidden.
class ScaleTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, duration, 0.25F)

public:
    void Open(Action done = {}) { scaleTo(1, std::move(done)); }
    void Close(Action done = {}) { scaleTo(0, std::move(done)); }

protected:
    void onEnable() override { object()->setScale(0); }
    void onDisable() override { object()->setScale(0); }

private:
    void scaleTo(double scale, Action done) {
        Sequence(whileActive()).append(Tween::scale(object(), scale, duration)).onComplete(std::move(done));
    }
};
