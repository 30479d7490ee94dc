#pragma once

#include "core/app/mono_singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "promo/notices/interstitial.h"
#include "promo/notices/interstitial_tween.h"

// The one panel that shows in-game notices. It survives scene loads.
class InterstitialBehaviour : public Component, public MonoSingleton<InterstitialBehaviour> {
    Q_OBJECT
    QML_ELEMENT
    // Shown, and the game blurred behind it, exactly while there is a notice.
    SCENE_REF(QQuickItem, canvas)
    SCENE_REF(InterstitialTween, tween)
    SCENE_REF(Label, titleText)
    SCENE_REF(Image, messageImage)
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, subText)
    SCENE_REF(Button, actionButton)
    SCENE_REF(QQuickItem, goldArea)
    SCENE_REF(Label, goldText)
    // The pictures that a server notice can name: sprite ids by code.
    SCENE_VALUE(QVariantMap, images, {})
    // From the tap that closes it: the panel slides away, and taps go to what it uncovers.
    VIEW_PROPERTY(bool, closing, setClosing, false)

public:
    // The panel has finished closing.
    Event<> OnClose;

    void Open(const InterstitialPtr& notice);
    Q_INVOKABLE void Close() { closeThen({}); }

    Sprite imageOf(const QString& code) const { return Sprite::fromId(images.value(code).toString()); }

protected:
    void awake() override { reset(); }

private:
    void setImage(const Sprite& picture);
    void closeThen(const Action& action);
    void reset();

    InterstitialPtr _currentInterstitial;
    // From Open() until the panel starts to close.
    std::optional<Lifetime> _open;
};
