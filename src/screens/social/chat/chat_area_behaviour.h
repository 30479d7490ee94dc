#pragma once

#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

// What every bubble of the chat shows; see ChatBubble.qml.
class MessageChatAreaBehaviour : public Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(MessageChatAreaBehaviour)
    QML_UNCREATABLE("A bubble is either mine or the partner's.")
    SCENE_REF(Label, primaryText)
    VIEW_PROPERTY(QString, playerNameText, setPlayerNameText, {})
    VIEW_PROPERTY(QString, dateText, setDateText, {})
    VIEW_PROPERTY(QString, hourText, setHourText, {})
};

// One of my bubbles.
class PlayerChatAreaBehaviour : public MessageChatAreaBehaviour {
    Q_OBJECT
    QML_ELEMENT
};

// One of the partner's bubbles, which can be translated; see PartnerBubble.qml.
class OpponentChatAreaBehaviour : public MessageChatAreaBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TranslationStateEnum { Default, Loading, Success, Error, PurchaseError };
    Q_ENUM(TranslationStateEnum)

    SCENE_REF(Button, translationButton)
    VIEW_PROPERTY(TranslationStateEnum, translationState, setTranslationState, TranslationStateEnum::Default)
    // His own words while a translation or an error stands in their place; otherwise empty.
    VIEW_PROPERTY(QString, secondaryText, setSecondaryText, {})
};
