#pragma once

#include <QDateTime>
#include <QLocale>

#include <optional>

// How numbers and dates are written: the device's language combined with the local player's country.
class Culture {
public:
    static constexpr auto DEFAULT_LOCALIZATION = "en-US";

    static inline QString localization = DEFAULT_LOCALIZATION;
    // Patterns for format(); empty until the player's country is known.
    static inline QString dateFormat;
    static inline QString shortDateFormat;
    static inline QString shortTimeFormat;

    // Starts following the local player's country.
    static void Init();
    static void changeCulture(const QString& language, const QString& country);

    static QLocale locale() { return QLocale(localization); }
    // An empty pattern gives the date and the time.
    static QString format(const QDateTime& date, const QString& pattern);
    // A finite number written with a decimal point or with the culture's own separator.
    static std::optional<float> parseReal(const QString& text);

private:
    static QString buildLocalization(const QString& language, const QString& country);
    static bool trySetCulture(const QString& name);
    static void setShortDateFormat();
};
