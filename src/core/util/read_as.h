#pragma once

#include "platform/data/json.h"

#include <QVersionNumber>

// The ways in which the server writes its values. Each throws std::invalid_argument for one it cannot convert.
struct ReadAs {
    // A string; null is the empty text.
    static QString text(const Json& value);
    // The same, except that null is refused.
    static QString requiredText(const Json& value);
    // True only for the string "true".
    static bool trueTest(const Json& value);
    // A string that holds an integer.
    static int integerInText(const Json& value);
    // A number or its text.
    static int integerOfText(const Json& value);
    static float realOfText(const Json& value);
    // Any scalar; null is false or 0, and a real is rounded.
    static bool boolean(const Json& value);
    static int integer(const Json& value);
    static float real(const Json& value);
    static QVersionNumber version(const Json& value);

    template <auto element>
    static auto listOf(const Json& value) {
        require(value.is_array(), "an array");
        QList<decltype(element(value))> list;
        for (const Json& item : value)
            list << element(item);
        return list;
    }

    static void require(bool holds, const std::string& expected);
};
