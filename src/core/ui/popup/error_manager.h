#pragma once

// Turns an error code into its popup and follow-up action.
class ErrorManager {
public:
    enum class ErrorType { Critical, Common };

    static void Open(ErrorType type, int code, bool noAction = false);
};
