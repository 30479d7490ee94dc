#pragma once

#include "core/log/class_logger.h"
#include "model/records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "screens/match/rows/avatar_registry.h"
#include "screens/match/widgets/badge_script.h"

// One conversation: its bubbles, kept fresh by polling, and what I can do to the partner.
class MessengerChatScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(Image, countryFlag)
    SCENE_REF(Label, countryCode)
    SCENE_REF(Image, avatarIcon)
    SCENE_REF(Button, avatarDetail)
    SCENE_REF(Label, playerName)
    SCENE_REF(ScrollView, scrollRect)
    SCENE_REF(QQuickItem, bubbleParent)
    SCENE_REF(QQmlComponent, opponentPrefab)
    SCENE_REF(QQmlComponent, playerPrefab)
    SCENE_REF(InputField, inputField)
    SCENE_REF(Button, sendMessageButton)
    SCENE_REF(BadgeScript, badgeScript)
    // I blocked him.
    VIEW_PROPERTY(bool, blocked, setBlocked, false)
    VIEW_PROPERTY(bool, empty, setEmpty, true)

public:
    // The partner; set it before loading the scene.
    static inline PlayerPtr opponent;

    Q_INVOKABLE void SendMessageAction();
    Q_INVOKABLE void BlacklistOpponentAction();
    Q_INVOKABLE void Play();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    void prepare();
    void reportFailure(int step, const std::exception& failure);
    void applyBlockState();
    void showMessages(int code);
    void planRefresh();
    void addBubble(QQuickItem* bubble);
    void scrollDown();
    void onBlockAnswer(int code);
    void challenge();
    void onPlayAnswer(int code);

    // Oldest first.
    QList<QQuickItem*> _messageInstances;
    AvatarRegistry _avatar;
    // The conversation's first answer has come.
    bool _opened = false;
};
