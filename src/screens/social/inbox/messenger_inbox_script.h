/*
 * Declares an inbox that pages through its own copy of the sender list, so a change of page needs
 * no new request.
 */
#pragma once

#include "core/log/class_logger.h"
#include "core/ui/pagers/pagination_system.h"
#include "screens/match/widgets/badge_script.h"
#include "screens/social/inbox/inbox_player_system.h"

// The players who wrote to me, and the switch of my whole messenger.
class MessengerInboxScript : public ClassLogger {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQmlComponent, senderPrefab)
    SCENE_REF(QQuickItem, senderParentPanel)
    SCENE_REF(QQuickItem, messengerDisabledPanel)
    SCENE_REF(QQuickItem, noMessagePanel)
    SCENE_REF(PaginationBehaviour, paginationBehaviour)
    SCENE_REF(InboxPlayerSkinBehaviour, skin)
    SCENE_REF(BadgeScript, badgeScript)
    VIEW_PROPERTY(bool, messengerEnabled, setMessengerEnabled, true)

public:
    static constexpr int ELEMENTS_PER_PAGE = 5;

    Q_INVOKABLE void MessengerButtonAction();

protected:
    void onEnable() override;
    void start() override;
    // The row system is reached through static calls, so it outlives this screen and must be reset
    // when the screen goes.
    void onDisable() override { InboxPlayerSystem::Reset(); }

private:
    void applyMessengerState(bool enabled);
    void onSendersChanged(int code);
    void onMessengerSwitched(int code);
    void showPage(int page);
    void clearRows();
    void askToDelete(const PlayerPtr& sender);

    // Replaced by each successful answer that arrives while the messenger is on; while it is
    // empty, showPage() builds no rows.
    PlayerList _senders;
};
