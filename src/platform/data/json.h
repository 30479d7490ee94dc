#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Keys keep their order; integers are 64-bit. A QString converts to and from a JSON string.
using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
    static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
    static void from_json(const Json& json, QString& text) { text = QString::fromStdString(json.get<std::string>()); }
};

// Nothing for malformed or absurdly deep text.
std::optional<Json> parseJson(const QString& text);

// Compact and pure ASCII: other characters are written as lower-case \u escapes.
QString writeJson(const Json& json);

// The value under a key, or null when the key is absent or `object` is no object.
const Json* member(const Json& object, const std::string& key);

// A string as it stands, a number in decimal, "True" or "False", empty for null, JSON text for the rest.
QString textOf(const Json& value);

// A number without a fraction, or its decimal text, when it fits.
std::optional<int> intOf(const Json& value);
