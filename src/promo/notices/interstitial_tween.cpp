/*
 * Moves the panel in and out. Both ways share one sequence, so a new slide ends the one before.
 */
#include "promo/notices/interstitial_tween.h"

#include "platform/ui/offset.h"

void InterstitialTween::Open(Action done) {
    halo->setScale(0);
    background->setOpacity(0);
    Offset::of(panel)->setY(-startY);
    // At a speed of 0.8 the halo starts at 0.6, before the panel lands at 0.8, and is full at 1.0.
    slide(0, 1).insert(0.75F * speed, Tween::scale(halo, 1, 0.5F * speed)).onComplete(std::move(done));
}

void InterstitialTween::Close(Action done) {
    slide(-startY, 0).join(Tween::scale(halo, 0, speed)).onComplete(std::move(done));
}

Sequence& InterstitialTween::slide(double y, double alpha) {
    _sequence.kill();
    _sequence = Sequence(whileActive());
    return _sequence.append(Tween::moveY(panel, y, speed)).join(Tween::fade(background, alpha, speed));
}
