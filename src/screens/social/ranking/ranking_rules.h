#pragma once

#include "model/players/players_manager.h"

// What the ranking screen works out about its players and its date.

bool isMe(const PlayerPtr& player);
// His record among my saved recent opponents, or null.
PlayerPtr savedOpponent(const PlayerPtr& player);
// His challenge that awaits my move, or null.
PreDefiPtr challengeFrom(const PlayerPtr& player);
// Sets Player::InLobby for those who are in the lobby.
void markLobbyPlayers(const PlayerList& players);
// Relies on markLobbyPlayers().
bool canBeChallenged(const PlayerPtr& player);
// The anonymous picture while he has none.
Sprite avatarOf(const PlayerPtr& player);

// How often the ranking is computed, in words; empty when the server gives no interval.
QString howOften(int hours, int minutes);
// When the ranking was computed, and how often that happens.
QString rankingDateLine();
