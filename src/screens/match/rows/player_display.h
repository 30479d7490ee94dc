#pragma once

#include "model/records.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

// What every screen that shows a player has to work out.

// I logged in with Facebook or with an account, rather than as a guest.
bool isLogged();
// Rows offer a chat: the module is on, I am no guest, and my own messenger is on.
bool offersMessenger();
// The bubble for the state of my conversation with him; null when there is none to show.
Sprite messengerBubble(const PlayerPtr& player);
// Shows a row's chat button with its bubble, or hides it when there is no chat to offer.
void showChatBubble(Button& button, Image& bubble, const PlayerPtr& player, const Action& chat);
Sprite flagOf(const PlayerPtr& player);
