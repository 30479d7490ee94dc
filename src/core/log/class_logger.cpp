#include "core/log/class_logger.h"

void ClassLogger::log(const QString& text, LogType logType) const {
    if (!debug)
        return;
    // A scene that adds properties to a component derives a class with a suffix.
    const QString className = QString(metaObject()->className()).section("_QML", 0, 0);
    const QString message = "[" + className + "]\n" + text;
    if (logType == LogType::Warning)
        Log::Warn(message);
    else if (logType == LogType::Error)
        Log::Error(message);
    else
        Log::Info(message);
}
