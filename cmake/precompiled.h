#pragma once

#include <QDateTime>
#include <QEasingCurve>
#include <QImage>
#include <QLocale>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegularExpression>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <functional>
#include <ranges>
#include <set>
