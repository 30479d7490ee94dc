/*
 * Checks form entries: the address against a pattern, password and pseudo by length alone, both
 * limits included.
 */
#include "core/util/validation_extensions.h"

#include "core/config/settings.h"

#include <QRegularExpression>

bool ValidationExtensions::IsValidEmail(const QString& email) {
    static const QString word = R"([a-z0-9!#$%&'*+/=?^_`{|}~-]+)";
    static const QString label = "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?";
    static const QRegularExpression pattern(QString(R"(\A%1(?:\.%1)*@(?:%2\.)+%2\Z)").arg(word, label),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(email).hasMatch();
}

bool ValidationExtensions::IsValidPassword(const QString& password) {
    return password.size() >= Settings::Account::minPassCar && password.size() <= Settings::Account::maxPassCar;
}

bool ValidationExtensions::IsValidPseudo(const QString& pseudo) {
    return pseudo.size() >= Settings::Account::minPseudoCar && pseudo.size() <= Settings::Account::maxPseudoCar;
}
