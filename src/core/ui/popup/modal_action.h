#pragma once

#include "platform/time/event.h"

#include <QString>

#include <optional>

// One button of the popup. Without a text it reads "Ok"; a known sprite name shows that icon instead.
struct ModalAction {
    std::optional<QString> text = {};
    Action action = {};
    QString spriteName = {};
};
