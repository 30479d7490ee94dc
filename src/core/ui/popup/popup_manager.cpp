/*
 * Shows one modal popup at a time and runs the action of the button that ends it. Open() fills the
 * panel and wires the buttons to close(), which starts the slide out and times the chosen action.
 * Both dismiss() and a scene unload put everything back to hidden.
 */
#include "core/ui/popup/popup_manager.h"

#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "platform/scene/objects.h"
#include "platform/scene/scene_manager.h"

namespace {

// The icons that a button can show in place of its text.
const QStringList buttonIcons = {"check", "close", "chat", "play_arrow", "refresh", "share"};

} // namespace

// The first live instance wins; a later one destroys its own object before it registers anything.
void PopupManager::awake() {
    if (instance && !instance->isDestroyed())
        return destroy(object());
    instance = this;
    SceneManager::sceneUnloading.add(this, [this] {
        // Ending the lifetime drops an action still waiting on its interval, so it cannot run in
        // the next scene.
        _scene.endLifetime();
        dismiss();
    });
    dismiss();
}

void PopupManager::Open(const QString& title, const QString& message, const Sprite& icon, const ModalAction& first,
                        const std::optional<ModalAction>& second, const Action& closeAction, int errorCode) {
    lightboxPanelObject->setVisible(true);
    popupTween->Open();

    iconImage->setSprite(icon ? icon : Sprite::fromId(defaultIcon));
    titleText->setText(title);
    messageText->setText(message);
    debugErrorText->setText(QString::number(errorCode));
    debugErrorText->setVisible(errorCode != 0 && !Settings::prod() && Settings::debug());

    setButton(*firstButton, first);
    secondButton->setVisible(second.has_value());
    // Without a second action the hidden button still gets an empty one, which replaces the action
    // of the previous popup.
    setButton(*secondButton, second.value_or(ModalAction()));
    closeButton->setAction(this, [this, closeAction] { close(closeAction); });
    isOpen = true;
}

void PopupManager::setButton(Button& button, const ModalAction& modalAction) {
    const bool showsIcon = buttonIcons.contains(modalAction.spriteName);
    button.setSprite(showsIcon ? Sprite::icon(modalAction.spriteName) : Sprite());
    button.setText(modalAction.text.value_or(translate("Ok")).toUpper());
    button.setAction(this, [this, action = modalAction.action] { close(action); });
}

void PopupManager::close(const Action& then) {
    // Only the first press counts: isOpen is already false when a second comes during the slide
    // out.
    if (!std::exchange(isOpen, false))
        return;
    debugErrorText->setVisible(false);
    popupTween->Close([this] { dismiss(); });
    // Timed apart from the animation, which another Open() would cancel: the player's answer still counts.
    Sequence(_scene).appendInterval(popupTween->popupDuration).onComplete(then);
}

void PopupManager::dismiss() {
    isOpen = false;
    popupTween->Reset();
    lightboxPanelObject->setVisible(false);
}
