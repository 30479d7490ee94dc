/*
 * Pulls the Qt, JSON and standard headers into one place, with an inline function whose body
 * matters only for the templates that it makes the compiler generate.
 */
#ifndef LEITMOTIF_PRECOMPILED_H
#define LEITMOTIF_PRECOMPILED_H

#include <QColor>
#include <QDateTime>
#include <QEasingCurve>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <functional>
#include <ranges>
#include <set>

// Never called. The templates that it uses are instantiated here once, instead of in every file.
inline bool instantiateCommonTemplates(const std::string& text, QStringList list, QMap<QString, QString> map) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    json["object"] = {{"text", text}, {"number", 1}, {"flag", true}};
    for (const auto& [key, value] : json.items())
        value = key;
    // Only the instantiation counts: run for real, `get<std::string>()` would throw, as `json` is
    // an object by now.
    list.append(map[QString::fromStdString(json.dump() + json.get<std::string>())]);
    // The empty lambda is enough to generate `std::function<void()>`.
    const std::function<void()> action = [] {};
    return json.contains(text) && std::ranges::count(list, QString()) > 0 && std::make_shared<char>() && action;
}

#endif
