#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Drops the notice panel in from above, dims the game and lets a halo grow behind the panel.
class InterstitialTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, panel)
    SCENE_REF(QQuickItem, background)
    SCENE_REF(QQuickItem, halo)
    SCENE_VALUE(float, speed, 0.8F)
    // How far above its place the panel starts.
    SCENE_VALUE(float, startY, 600)

public:
    void Open(Action done = {});
    void Close(Action done = {});

private:
    Sequence& slide(double y, double alpha);

    Sequence _sequence;
};
