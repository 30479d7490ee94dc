/*
 * Turns a language and a country into a locale name and the date patterns that go with it. Init
 * watches the players, and a change of the local player's country leads to changeCulture. That
 * settles the name first and reads the patterns afterwards, because locale() is rebuilt from the
 * name at each call.
 */
#include "core/l10n/culture.h"

#include "core/app/game_manager.h"
#include "core/l10n/language_helper.h"
#include "model/players/players_manager.h"

#include <QRegularExpression>

#include <cmath>

// The subscription outlives the call, so a repeated Init cancels the former one rather than
// reacting twice to each change.
void Culture::Init() {
    static Subscription following;
    following.cancel();
    following = Player::OnPropertyChanged.add(Owner::app(), [](const auto& player, const QString& property) {
        if (property == "Country" && GameManager::playersManager && player == GameManager::playersManager->moi)
            changeCulture(LanguageHelper::Get2LetterISOCodeFromSystemLanguage(), player->Pays());
    });
}

void Culture::changeCulture(const QString& language, const QString& country) {
    // "fr" with "CA" gives "fr-CA"; if QLocale lacks the pair, the language doubles as country, as
    // in "fr-FR", before the default is taken.
    if (!trySetCulture(buildLocalization(language, country)) && !trySetCulture(buildLocalization(language, language)))
        localization = DEFAULT_LOCALIZATION;
    static const QRegularExpression year("y+");
    // The whole run of y is replaced, so "dd/MM/yy" and "dd/MM/yyyy" both end with four.
    dateFormat = locale().dateFormat(QLocale::ShortFormat).replace(year, "yyyy");
    setShortDateFormat();
    shortTimeFormat = locale().timeFormat(QLocale::ShortFormat);
}

QString Culture::buildLocalization(const QString& language, const QString& country) {
    return language.toLower() + '-' + country.toUpper();
}

bool Culture::trySetCulture(const QString& name) {
    // QLocale answers an unknown name with the nearest one that it has.
    if (QLocale(name).name().replace('_', '-') != name)
        return false;
    localization = name;
    return true;
}

// The day, the month and what stands between them, whichever side the year is on.
void Culture::setShortDateFormat() {
    // The match is greedy: "dd/MM/yyyy" gives "dd/MM" and "yyyy-MM-dd" gives "MM-dd".
    static const QRegularExpression dayAndMonth("[dM].*[dM]");
    shortDateFormat = dayAndMonth.match(dateFormat).captured();
}

QString Culture::format(const QDateTime& date, const QString& pattern) {
    return pattern.isEmpty() ? locale().toString(date, QLocale::ShortFormat) : locale().toString(date, pattern);
}

std::optional<float> Culture::parseReal(const QString& text) {
    bool ok = false;
    // toFloat reads "nan" and "inf" as numbers, hence the finite check.
    const float value = QString(text).replace(locale().decimalPoint(), ".").toFloat(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}
