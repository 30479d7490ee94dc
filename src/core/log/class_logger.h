#pragma once

#include "core/log/log.h"
#include "platform/scene/component.h"

#include <source_location>

// A component that logs under its own class name.
class ClassLogger : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(bool, debug, true)

public:
    void log(const QString& text, LogType logType = LogType::Log) const;

protected:
    // The name of the calling function.
    static QString Caller(std::source_location where = std::source_location::current()) {
        return where.function_name();
    }
};
