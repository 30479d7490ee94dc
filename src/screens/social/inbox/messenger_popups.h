#pragma once

#include "platform/time/event.h"

#include <QString>

// The popups of the inbox and of the chat.

void informOfMessenger(const QString& textKey);
// Yes or no; only "yes" does anything.
void confirmInMessenger(const QString& textKey, const Action& yes);
