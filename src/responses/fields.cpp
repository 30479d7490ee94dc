/*
 * Reads typed values out of one JSON object. Most readers find the key and leave the value to
 * convert(), which gives nothing for an absent key. The filled and date readers check for an empty
 * text first, so "" gives nothing instead of going through a conversion.
 */
#include "responses/fields.h"

#include "core/util/read_as.h"
#include "core/util/utils.h"

namespace {

// The result type follows from the reader, so one function serves texts, numbers, dates and lists.
template <class F>
auto convert(const Json* value, const std::string& key, F reader) -> std::optional<decltype(reader(*value))> {
    try {
        return value ? std::optional(reader(*value)) : std::nullopt;
    } catch (const std::invalid_argument& failure) {
        // With the key in front, the log tells which value was wrong. Exceptions of other types
        // pass unchanged.
        throw std::invalid_argument(key + ": " + failure.what());
    }
}

QDate dateIn(const Json& value) {
    const QDate date = QDate::fromString(textOf(value), "yyyy-MM-dd");
    ReadAs::require(date.isValid(), "a date");
    return date;
}

// In two halves: read whole, it would be taken as a local time, and some of those do not exist.
QDateTime dateTimeIn(const Json& value) {
    const QString text = textOf(value);
    // All that follows the first space must be the time, so trailing text makes it invalid.
    const QTime time = QTime::fromString(text.section(' ', 1), "HH:mm:ss");
    ReadAs::require(time.isValid(), "a date and a time");
    return {dateIn(text.section(' ', 0, 0)), time, Qt::UTC};
}

} // namespace

Fields::Fields(const Json& object) : _object(object) {
    ReadAs::require(object.is_object(), "an object");
}

std::optional<QString> Fields::text(const std::string& key) const {
    return convert(find(key), key, ReadAs::text);
}

// Any other text, such as "0", gives false; an absent key gives nothing.
std::optional<bool> Fields::flag(const std::string& key) const {
    return convert(find(key), key, [](const Json& value) { return ReadAs::text(value) == "1"; });
}

std::optional<int> Fields::integerText(const std::string& key) const {
    return convert(find(key), key, ReadAs::integerInText);
}

std::optional<int> Fields::integer(const std::string& key) const {
    return convert(find(key), key, ReadAs::integer);
}

std::optional<std::vector<Json>> Fields::list(const std::string& key) const {
    const Json* value = find(key);
    // A null list counts as absent, so listOrEmpty() gives an empty one.
    return convert(value && !value->is_null() ? value : nullptr, key, Utils::GetListFromObject);
}

std::optional<QString> Fields::filledText(const std::string& key) const {
    return textOrEmpty(key).isEmpty() ? std::nullopt : text(key);
}

std::optional<int> Fields::filledInteger(const std::string& key) const {
    // For "" this gives nothing, and assign() then keeps the former number.
    return filledText(key) ? integerText(key) : std::nullopt;
}

std::optional<QDate> Fields::date(const std::string& key) const {
    return filledText(key) ? convert(find(key), key, dateIn) : std::nullopt;
}

std::optional<QDateTime> Fields::dateTime(const std::string& key) const {
    return filledText(key) ? convert(find(key), key, dateTimeIn) : std::nullopt;
}
