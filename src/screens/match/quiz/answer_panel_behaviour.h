#pragma once

#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// One answer button, on which the avatars of those who chose it come to land.
class AnswerPanelBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    SCENE_REF(Image, leftAvatar)
    SCENE_REF(Image, rightAvatar)
    // Transparent until the answer is marked right or wrong.
    VIEW_PROPERTY(QColor, color, setColor, Qt::transparent)
    // The 50/50 has ruled it out.
    VIEW_PROPERTY(bool, textAlpha, setTextAlpha, false)
    VIEW_PROPERTY(double, leftAlpha, setLeftAlpha, 0)
    VIEW_PROPERTY(double, rightAlpha, setRightAlpha, 0)

public:
    void Init(const QString& text, Action action, const PlayerPtr& user, const PlayerPtr& opponent);
    void RemoveButtonAction() { button->setAction(this, {}); }
    void SetColor(const QColor& mark) { setColor(mark); }
    void SetTextAlpha() { setTextAlpha(true); }
    void DisableButton() { button->setInteractable(false); }
    void DisplayAvatar(const PlayerPtr& player);

private:
    void refreshAvatar(const PlayerPtr& player);

    PlayerPtr _user;
    PlayerPtr _opponent;
};
