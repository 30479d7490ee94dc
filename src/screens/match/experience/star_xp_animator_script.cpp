/*
 * Takes the star through its stages with animator triggers and one coroutine. Anim() sets the
 * sprite and the destination, Anim2() starts the flight, and fly() calls Anim3() once its time is
 * up. Anim() has to come before Anim2(), since the flight reads the stored destination.
 */
#include "screens/match/experience/star_xp_animator_script.h"

#include "core/log/log.h"
#include "platform/scene/objects.h"
#include "platform/time/clock.h"

#include <cmath>

namespace {

constexpr double EndScale = 0.2;
constexpr double InFront = 5;

double smoothStep(double u) {
    return u * u * (3 - 2 * u);
}

} // namespace

void StarXpAnimatorScript::awake() {
    // A second star destroys itself while the first one lives.
    if (instance && !instance->isDestroyed())
        destroy(object());
    else
        instance = this;
}

void StarXpAnimatorScript::Anim(const QQuickItem* target, const Sprite& sprite) {
    Log::Info("Anim1");
    image->setSprite(sprite);
    // The position of the star is measured in its parent, so the target's origin is mapped into
    // that same space.
    destination = target->mapToItem(object()->parentItem(), QPointF());
    object()->setVisible(true);
    animator->setTrigger("Anim1");
}

void StarXpAnimatorScript::Anim2() {
    StopAnim();
    Log::Info("Anim2");
    startRoutine(fly());
}

Routine StarXpAnimatorScript::fly() {
    animator->setBool("Playing", false);
    object()->setZ(InFront);
    const QPointF from = object()->position();
    const double startScale = object()->scale();
    // At 5 flights per second a flight lasts 0.2 seconds. A rate of zero or less gives 0, which
    // skips the loop and lands the star where it is.
    const double inverseMoveTime = moveTime > 0 ? 1 / moveTime : 0;
    for (const double begun = Clock::time(); Clock::time() - begun < inverseMoveTime;) {
        // Easing twice sharpens the start and the end: a quarter of the way through the time, the
        // star has covered only about 0.07 of the path.
        const double eased = smoothStep(smoothStep((Clock::time() - begun) / inverseMoveTime));
        object()->setPosition(from + (destination - from) * eased);
        object()->setScale(std::lerp(startScale, EndScale, eased));
        co_await nextFrame();
    }
    animator->setBool("Playing", true);
    Anim3();
}

void StarXpAnimatorScript::Anim3() {
    Log::Info("Anim3");
    animator->setTrigger("Anim3");
}

void StarXpAnimatorScript::StopAnim() {
    Log::Info("StopAnim");
    animator->setTrigger("Anim0");
}

void StarXpAnimatorScript::ReInit() {
    StopAnim();
    Log::Info("ReInit");
    object()->setVisible(false);
}
