#pragma once

#include "platform/time/event.h"

// Turns an error code into its popup and follow-up action.
class ErrorManager {
public:
    enum class ErrorType { Critical, Common };

    // The game's own code, beside the server's: a sign-in with Facebook that could not be completed.
    static constexpr int FacebookSignInFailed = -2;

    // Raised as the popup opens. Whoever waits for an answer may never get one, and should show his controls again.
    static inline Event<> OnOpen;

    static void Open(ErrorType type, int code, bool noAction = false);
    // Back to safe ground: a fresh lobby, or the login.
    static void defaultAction();
};
