#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

#include <QString>

// The numbers are the server's.
enum class ActionType { WebView = 1, Game = 2, Browser = 3 };

// Turns the action text of a banner or a notice into something to run.
class ActionManager {
public:
    // For Game the text is a JSON record that names a place in the game; otherwise it is an address to open.
    // The result is empty when the text leads nowhere.
    static Action GetAction(ActionType type, const QString& text);
    // Opens the address, with "{lang}" standing for the player's language.
    static Action OpenAddress(const QString& address);

    // For the floor above, which knows the screens; launcher/wiring.cpp sets it. Reads a game record.
    static inline std::function<Action(const Json& record)> gameAction;
};
