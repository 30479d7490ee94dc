#pragma once

#include "platform/scene/component.h"
#include "platform/time/sequence.h"

// Grows the experience legend out of nothing while its background dims, and the reverse.
class ExperiencePopupTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, background)
    SCENE_REF(QQuickItem, popup)
    SCENE_VALUE(float, backgroundDuration, 0.15F)
    SCENE_VALUE(float, popupDuration, 0.15F)

public:
    // Cancels a close under way, along with its callback.
    void Open() { animate(_originalBgAlpha, 1); }
    void Close(Action done) { animate(0, 0).onComplete(std::move(done)); }

protected:
    void awake() override;
    void onDestroy() override { popup->setScale(1); }

private:
    Sequence& animate(double alpha, double scale);

    double _originalBgAlpha = 1;
    Sequence _sequence;
};
