#pragma once

#include "platform/data/json.h"

#include <vector>

// Forgiving readers for the fields of a record. Each takes any value as its record.

// The text form of a scalar; nothing when the key is absent or holds null, a list or an object.
std::optional<QString> textField(const Json& record, const std::string& key);

// Leaves `text` as it is when there is no such scalar.
void readTextField(const Json& record, const std::string& key, QString& text);

// The elements of a list or the values of an object; none for anything else.
std::vector<Json> listField(const Json& record, const std::string& key);

// An object that has no keys when the record holds no object there.
const Json& objectField(const Json& record, const std::string& key);
