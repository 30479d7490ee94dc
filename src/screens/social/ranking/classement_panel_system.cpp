/*
 * Fills one ranking row from a player and from sprites that the caller has already picked.
 * Instantiate() creates the row and hands it to showStanding(), which writes the identity, rank
 * and rating and decides which marks are seen.
 */
#include "screens/social/ranking/classement_panel_system.h"

#include "model/players/player.h"

void ClassementPanelBehaviour::showStanding(const PlayerPtr& player, const Sprite& arrow, const Sprite& mark,
                                            const QColor& markColor, bool showCountry) {
    showIdentity(player, playerName, showCountry);
    setRang(player->Rang);
    // The rating label is an optional reference: a row laid out without one skips this step.
    if (rating)
        rating->setText(QString::number(player->Rating));
    progression->setSprite(arrow);
    // An empty sprite converts to false, so an arrow left from an earlier player is hidden too.
    progression->setVisible(bool(arrow));
    jouable->setSprite(mark);
    jouable->setColor(markColor);
    jouable->setVisible(bool(mark));
}

void ClassementPanelSystem::Instantiate(QQmlComponent* prefab, QQuickItem* parent, const PlayerPtr& player,
                                        bool primary, const Action& gameAction, const Action& /*messengerAction*/,
                                        const Sprite& progression, const Sprite& playability,
                                        const QColor& playabilityColor) {
    ClassementPanelBehaviour* row = createRow(prefab, parent, player);
    row->showStanding(player, progression, playability, playabilityColor, _skins->showCountry);
    if (primary)
        row->button->setAction(row, gameAction);
}
