#pragma once

#include <QString>

#include <functional>

// The platform log, on standard error.
class Console {
public:
    enum class Level { Info, Warning, Error };

    static void write(Level level, const QString& line);
    static void info(const QString& line) { write(Level::Info, line); }
    static void warning(const QString& line) { write(Level::Warning, line); }
    static void error(const QString& line) { write(Level::Error, line); }

    // Every line passes through the filter, which is where secrets are masked.
    static void setFilter(std::function<QString(const QString&)> filter);
    // Sends the lines somewhere else.
    static void setSink(std::function<void(Level, const QString&)> sink);
};
