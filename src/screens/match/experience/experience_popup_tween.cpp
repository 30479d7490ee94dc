/*
 * Fades the background and scales the popup side by side, killing the sequence under way first so
 * that two never pull at the same items.
 */
#include "screens/match/experience/experience_popup_tween.h"

void ExperiencePopupTween::awake() {
    // Open() fades back to this opacity, so it is read before any tween changes it.
    _originalBgAlpha = background->opacity();
    popup->setScale(0);
}

Sequence& ExperiencePopupTween::animate(double alpha, double scale) {
    _sequence.kill();
    _sequence = Sequence(this);
    return _sequence.append(Tween::fade(background, alpha, backgroundDuration))
        .join(Tween::scale(popup, scale, popupDuration));
}
