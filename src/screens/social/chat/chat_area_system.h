#pragma once

#include "model/records.h"
#include "screens/social/chat/chat_area_behaviour.h"

#include <QDateTime>

// Builds the bubbles of the chat and runs their translations, one at a time.
class ChatAreaSystem {
public:
    static inline Event<QQuickItem*> OnMessageAdded;
    static inline Event<OpponentChatAreaBehaviour*> OnTranslationReceived;

    // At the start of each chat.
    static void Initialize();
    static void InstantiatePlayer(QQmlComponent* prefab, QQuickItem* parent, const QString& name, const QDateTime& date,
                                  const QString& text);
    static void InstantiateOpponent(QQmlComponent* prefab, QQuickItem* parent, const QString& name,
                                    const KSMessagePtr& message);

private:
    using State = OpponentChatAreaBehaviour::TranslationStateEnum;

    struct OpponentMessage {
        // The bubble may be pushed out of the list before its translation comes.
        QPointer<OpponentChatAreaBehaviour> behaviour;
        KSMessagePtr message;
    };

    static void setOpponentTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message, State state);
    static void askForTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message);
    static void resetTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message);
    static void setAllButtonsInteractable(bool interactable);
    static void onTradReceived(int code);

    static inline QString _playerLanguageCode;
    static inline QList<QPointer<Button>> _clickableButtons;
    static inline std::optional<OpponentMessage> _currentOpponentMessage;
    static inline Subscription _answers;
};
