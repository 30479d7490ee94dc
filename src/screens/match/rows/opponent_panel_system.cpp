/*
 * Builds the row of a possible opponent, where `primary` picks the skin and decides between the
 * play button and the notice that he is already challenged.
 */
#include "screens/match/rows/opponent_panel_system.h"

#include "model/players/player.h"
#include "screens/match/rows/player_display.h"

void OpponentPanelSystem::Instantiate(QQmlComponent* prefab, QQuickItem* parent, const PlayerPtr& opponent,
                                      bool primary, const Action& gameAction, const Action& messengerAction) {
    OpponentPanelBehaviour* row = createRow(prefab, parent, opponent);
    row->applySkin(primary ? *_skins->playableSkin : *_skins->unplayableSkin);
    row->showIdentity(opponent, row->playerName, _skins->showCountry);
    row->setInvitable(opponent->InvitableFriend);
    // Comes after showIdentity(), which binds this button: an invitable friend has it hidden,
    // whatever was bound.
    row->avatarDetail->setVisible(!opponent->InvitableFriend);
    showChatBubble(*row->bubblePanel, *row->bubbleIcon, opponent, messengerAction);
    row->playPanel->setAction(row, gameAction);
    row->playPanel->setVisible(primary);
    row->alreadyChallengedPanel->setVisible(!primary);
}
