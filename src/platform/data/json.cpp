/*
 * Converts between text and JSON values, and reads single values as text or integers. Raw text is
 * scanned for nesting depth before the parser sees it, and text that does not parse gives an empty
 * result instead of an exception.
 */
#include "platform/data/json.h"

namespace {

// Copying and writing a value recurse, so depth is bounded where text comes in.
constexpr int MaxDepth = 64;

bool isTooDeep(const QString& text) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < text.size() && depth <= MaxDepth; ++i) {
        const QChar c = text[i];
        // Brackets inside a string don't count. A backslash there skips the next character, so an
        // escaped quote does not end the string.
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return depth > MaxDepth;
}

} // namespace

std::optional<Json> parseJson(const QString& text) {
    if (isTooDeep(text))
        return std::nullopt;
    Json json = Json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

QString writeJson(const Json& json) {
    return QString::fromStdString(json.dump(-1, ' ', true, Json::error_handler_t::replace));
}

const Json* member(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

QString textOf(const Json& value) {
    if (value.is_string())
        return value.get<QString>();
    if (value.is_boolean())
        return value.get<bool>() ? "True" : "False";
    if (value.is_number_float())
        return QString::number(value.get<double>(), 'g', 15);
    return value.is_null() ? QString() : writeJson(value);
}

std::optional<int> intOf(const Json& value) {
    bool ok = false;
    // Going through the text lets 7, "7" and 7.0 all give 7, while 7.5, true and null fail to
    // convert.
    const int number = value.is_structured() ? 0 : textOf(value).toInt(&ok);
    return ok ? std::optional(number) : std::nullopt;
}
