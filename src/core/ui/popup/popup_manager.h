#pragma once

#include "core/ui/popup/modal_action.h"
#include "core/ui/popup/popup_tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The single modal popup. It leaves with the scene that it was opened in, so its actions never outlive that scene.
class PopupManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, iconImage)
    SCENE_REF(Label, titleText)
    SCENE_REF(Label, messageText)
    SCENE_REF(Label, debugErrorText)
    SCENE_REF(Button, firstButton)
    SCENE_REF(Button, secondButton)
    SCENE_REF(Button, closeButton)
    SCENE_REF(QQuickItem, lightboxPanelObject)
    SCENE_REF(PopupTween, popupTween)
    SCENE_VALUE(QString, defaultIcon, {})

public:
    static inline QPointer<PopupManager> instance;
    // From Open() until a close starts.
    static inline bool isOpen = false;

    // Replaces whatever is shown. An action runs once the panel is out of sight.
    void Open(const QString& title, const QString& message, const Sprite& icon = {}, const ModalAction& first = {},
              const std::optional<ModalAction>& second = {}, const Action& closeAction = {}, int errorCode = 0);

protected:
    void awake() override;

private:
    void setButton(Button& button, const ModalAction& modalAction);
    void close(const Action& then);
    void dismiss();

    Lifetime _scene;
};
