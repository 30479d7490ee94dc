#pragma once

#include <QString>

// The checks of the account forms. The limits are those of Settings::Account.
class ValidationExtensions {
public:
    static bool IsValidEmail(const QString& email);
    static bool IsValidPassword(const QString& password);
    static bool IsValidPseudo(const QString& pseudo);
};
