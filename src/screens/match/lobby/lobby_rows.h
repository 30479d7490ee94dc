#pragma once

#include "model/records.h"
#include "platform/time/event.h"

class QQmlComponent;
class QQuickItem;

// What the lobby and its page of waiting matches share.

// The recorded opponent of a solo match never gets a row.
bool isGhost(const PlayerPtr& opponent);
// Asks before something is removed. The popup's keys are `key` + "Titre" and `key` + "Texte".
void confirmRemoval(const QString& key, Action remove);
// Adds the row of a pending challenge. With a way to play it, it is my turn.
void addChallengeRow(QQmlComponent* prefab, QQuickItem* parent, const PreDefiPtr& entry, const Action& play = {});
// The translation of `key` + ".Singulier" or `key` + ".Pluriel".
QString wordingForCount(const QString& key, int count);
