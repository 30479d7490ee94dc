/*
 * Reads record fields through member(), treating a value of the wrong kind like an absent one.
 */
#include "model/json_fields.h"

std::optional<QString> textField(const Json& record, const std::string& key) {
    const Json* value = member(record, key);
    if (!value || value->is_null() || value->is_structured())
        return {};
    return textOf(*value);
}

void readTextField(const Json& record, const std::string& key, QString& text) {
    text = textField(record, key).value_or(text);
}

std::vector<Json> listField(const Json& record, const std::string& key) {
    const Json* value = member(record, key);
    if (!value || !value->is_structured())
        return {};
    // Iterating a JSON object yields its values without their keys. The elements are copies.
    return std::vector<Json>(value->begin(), value->end());
}

const Json& objectField(const Json& record, const std::string& key) {
    // Static, so the returned reference stays valid when nothing was found.
    static const Json empty = Json::object();
    const Json* value = member(record, key);
    return value && value->is_object() ? *value : empty;
}
