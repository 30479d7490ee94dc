#include "core/ui/keyboard/keyboard_manager.h"

#include "platform/device/device.h"
#include "platform/time/sequence.h"

namespace {

constexpr float Duration = 0.2F;
constexpr auto DelayedCall = "onKeyboardMove";

} // namespace

void KeyboardManager::update() {
    if (!_allowTweening || Device::isSoftKeyboardVisible() == _keyboardVisible)
        return;
    // The keyboard also goes for a moment when the player moves from one input to the next.
    if (!_keyboardVisible)
        onKeyboardMove();
    else if (!isInvoking(DelayedCall))
        invoke(DelayedCall, Duration, [this] { onKeyboardMove(); });
}

void KeyboardManager::onDisable() {
    // The keyboard leaves with the scene, and nobody would be left to say so.
    if (std::exchange(_keyboardVisible, false))
        OnMove.raise(false);
}

void KeyboardManager::onKeyboardMove() {
    _keyboardVisible = Device::isSoftKeyboardVisible();
    OnMove.raise(_keyboardVisible);

    _allowTweening = false;
    Sequence lift(this);
    for (QQuickItem* movable : movables)
        lift.insert(0, Tween::moveY(movable, _keyboardVisible ? -tweenPosY : 0, Duration));
    lift.onComplete([this] { _allowTweening = true; });
}
