/*
 * Fills one inbox row from a player: the unread flag picks the skin, and the two actions go to the
 * close and chat buttons.
 */
#include "screens/social/inbox/inbox_player_system.h"

#include "screens/match/rows/player_display.h"

void InboxPlayerSystem::Instantiate(QQmlComponent* prefab, QQuickItem* parent, bool unread, const PlayerPtr& player,
                                    const Action& deleteAction, const Action& chatAction) {
    InboxPlayerBehaviour* row = createRow(prefab, parent, player);
    const RowSkin& skin = unread ? *_skins->unreadMessageSkin : *_skins->readMessageSkin;
    row->applySkin(skin);
    row->setUnread(unread);
    row->closeIcon->setColor(skin.closeColor);
    row->closeButton->setAction(row, deleteAction);
    row->showIdentity(player, row->playerName);

    // The sprite alone decides whether the icon shows and the chat action alone whether its button
    // can be pressed, so the two can differ.
    const Sprite bubble = messengerBubble(player);
    row->bubbleIcon->setSprite(bubble);
    row->bubbleIcon->setVisible(bool(bubble));
    row->actionButton->setAction(row, chatAction);
    row->actionButton->setInteractable(bool(chatAction));
}
