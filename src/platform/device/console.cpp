/*
 * Passes each line through the optional filter, then to the sink if one is set, or else to
 * standard error with a prefix for its level.
 */
#include "platform/device/console.h"

#include <cstdio>

namespace {

std::function<QString(const QString&)> lineFilter;
std::function<void(Console::Level, const QString&)> lineSink;

} // namespace

void Console::write(Level level, const QString& line) {
    // Filtering comes first, so a sink also receives only the filtered text.
    const QString text = lineFilter ? lineFilter(line) : line;
    if (lineSink)
        return lineSink(level, text);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, qUtf8Printable(text));
}

void Console::setFilter(std::function<QString(const QString&)> filter) {
    lineFilter = std::move(filter);
}

void Console::setSink(std::function<void(Level, const QString&)> sink) {
    lineSink = std::move(sink);
}
