#pragma once

#include "platform/scene/component.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

#include <QPointer>

// A star that shows itself, then shrinks as it flies to a target. Its animator has the parameter "Playing" and the
// triggers "Anim0" (rest), "Anim1" (show; it ends by calling Anim2) and "Anim3" (land).
class StarXpAnimatorScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, image)
    SCENE_REF(Animator, animator)
    // Flights per second.
    SCENE_VALUE(float, moveTime, 5)

public:
    static inline QPointer<StarXpAnimatorScript> instance;

    void Anim(const QQuickItem* target, const Sprite& sprite);
    Q_INVOKABLE void Anim2();
    void Anim3();
    void StopAnim();
    void ReInit();

protected:
    void awake() override;
    void start() override { ReInit(); }

private:
    Routine fly();

    QPointF destination;
};
