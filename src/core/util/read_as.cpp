/*
 * Converts JSON values to plain types, strictly or leniently. Converters that yield an optional
 * pass through valueOf(), and the rest check with require(), so each refusal ends in the same
 * exception. The lenient readers settle null and booleans first, then hand over to the strict
 * ones.
 */
#include "core/util/read_as.h"

#include "core/l10n/culture.h"
#include "core/util/version_extensions.h"

#include <cmath>

namespace {

template <class T>
T valueOf(const std::optional<T>& converted, const std::string& expected) {
    ReadAs::require(converted.has_value(), expected);
    return *converted;
}

} // namespace

void ReadAs::require(bool holds, const std::string& expected) {
    if (!holds)
        throw std::invalid_argument("expected " + expected);
}

QString ReadAs::text(const Json& value) {
    return value.is_null() ? QString() : requiredText(value);
}

QString ReadAs::requiredText(const Json& value) {
    require(value.is_string(), "a text");
    return textOf(value);
}

// Null reads as false, but a JSON boolean is no string and throws.
bool ReadAs::trueTest(const Json& value) {
    return text(value) == "true";
}

int ReadAs::integerInText(const Json& value) {
    // Refuses the bare number 5, which integerOfText() would take, and accepts "5".
    require(value.is_string(), "a text");
    return integerOfText(value);
}

int ReadAs::integerOfText(const Json& value) {
    return valueOf(intOf(value), "an integer");
}

float ReadAs::realOfText(const Json& value) {
    return valueOf(Culture::parseReal(textOf(value)), "a number");
}

bool ReadAs::boolean(const Json& value) {
    // Any number but 0 is true; words count in any letter case, with spaces around them ignored.
    if (value.is_number())
        return value.get<double>() != 0;
    const QString word = textOf(value).trimmed().toLower();
    require(value.is_null() || word == "true" || word == "false", "true or false");
    return word == "true";
}

int ReadAs::integer(const Json& value) {
    if (value.is_null() || value.is_boolean())
        return int(boolean(value));
    // Only a JSON real is rounded, halves to the even integer: 2.5 gives 2 and 3.5 gives 4.
    return integerOfText(value.is_number_float() ? Json(std::nearbyint(value.get<double>())) : value);
}

float ReadAs::real(const Json& value) {
    return value.is_null() || value.is_boolean() ? float(boolean(value)) : realOfText(value);
}

QVersionNumber ReadAs::version(const Json& value) {
    // Null becomes the empty text, which does not parse, so it throws too.
    return valueOf(VersionExtensions::Parse(text(value)), "a version");
}
