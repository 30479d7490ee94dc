/*
 * Converts JSON values into C++ types, in strict and lenient styles. A value that does not fit
 * ends in std::invalid_argument from require, whose text names the kind expected. The lenient
 * readers, boolean, integer and real, also take null as 0 and true or false as 1 or 0.
 */
#include "core/config/setting_styles.h"

#include "core/l10n/culture.h"
#include "core/util/version_extensions.h"

#include <cmath>

namespace {

template <class T>
T valueOf(const std::optional<T>& converted, const std::string& expected) {
    SettingStyle::require(converted.has_value(), expected);
    return *converted;
}

} // namespace

void SettingStyle::require(bool holds, const std::string& expected) {
    if (!holds)
        throw std::invalid_argument("expected " + expected);
}

QString SettingStyle::text(const Json& value) {
    return value.is_null() ? QString() : requiredText(value);
}

QString SettingStyle::requiredText(const Json& value) {
    require(value.is_string(), "a text");
    return textOf(value);
}

// Only the exact text "true" gives true: "True" and null give false, and a JSON true throws, since
// it is no text.
bool SettingStyle::trueTest(const Json& value) {
    return text(value) == "true";
}

int SettingStyle::integerOfText(const Json& value) {
    return valueOf(intOf(value), "an integer");
}

float SettingStyle::realOfText(const Json& value) {
    return valueOf(Culture::parseReal(textOf(value)), "a number");
}

bool SettingStyle::boolean(const Json& value) {
    if (value.is_number())
        return value.get<double>() != 0;
    const QString word = textOf(value).trimmed().toLower();
    require(value.is_null() || word == "true" || word == "false", "true or false");
    return word == "true";
}

int SettingStyle::integer(const Json& value) {
    if (value.is_null() || value.is_boolean())
        return int(boolean(value));
    // A real is rounded before the integer check. Ties go to the even number in the default
    // rounding mode: 2.5 gives 2, 3.5 gives 4.
    return integerOfText(value.is_number_float() ? Json(std::nearbyint(value.get<double>())) : value);
}

float SettingStyle::real(const Json& value) {
    return value.is_null() || value.is_boolean() ? float(boolean(value)) : realOfText(value);
}

QVersionNumber SettingStyle::version(const Json& value) {
    return valueOf(VersionExtensions::Parse(text(value)), "a version");
}
