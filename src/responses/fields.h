#pragma once

#include "core/log/log.h"
#include "platform/data/json.h"

#include <QDateTime>

#include <vector>

// One object of an answer. An absent key gives nothing; a value of the wrong form throws std::invalid_argument.
class Fields {
public:
    // Throws for anything but an object, which must outlive this view.
    explicit Fields(const Json& object);
    explicit Fields(Json&&) = delete;

    const Json& json() const { return _object; }
    const Json* find(const std::string& key) const { return member(_object, key); }

    std::optional<QString> text(const std::string& key) const;
    QString textOrEmpty(const std::string& key) const { return text(key).value_or(QString()); }
    // Whether the text is "1".
    std::optional<bool> flag(const std::string& key) const;
    // A text that holds an integer.
    std::optional<int> integerText(const std::string& key) const;
    // Any scalar.
    std::optional<int> integer(const std::string& key) const;
    // The elements of an array or the values of an object.
    std::optional<std::vector<Json>> list(const std::string& key) const;
    std::vector<Json> listOrEmpty(const std::string& key) const { return list(key).value_or(std::vector<Json>()); }

    // For these an empty text counts as absent.
    std::optional<QString> filledText(const std::string& key) const;
    std::optional<int> filledInteger(const std::string& key) const;
    std::optional<QDate> date(const std::string& key) const;
    // The server's clock is UTC.
    std::optional<QDateTime> dateTime(const std::string& key) const;

    // What one of the readers above gives; throws when that is nothing.
    template <class T>
    T required(std::optional<T> (Fields::*reader)(const std::string&) const, const std::string& key) const {
        auto value = (this->*reader)(key);
        if (!value)
            throw std::invalid_argument(key + ": missing");
        return *std::move(value);
    }
    QString requiredText(const std::string& key) const { return required(&Fields::text, key); }

private:
    const Json& _object;
};

// Leaves the field alone when the answer gave no value.
template <class T>
void assign(T& field, const std::optional<T>& value) {
    if (value)
        field = *value;
}

inline constexpr auto serverTag = "Serveur";

// Runs a step whose failure is logged and must not stop the rest of the answer. False when it failed.
template <class F>
bool attempt(F step, const QString& logPrefix = {}) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(serverTag, logPrefix + failure.what());
        return false;
    }
}

// Reads the objects of a list in order; one that fails is logged and skipped.
template <class F>
void forEachEntry(const std::vector<Json>& entries, F read) {
    for (const Json& entry : entries)
        attempt([&] { read(Fields(entry)); });
}
