#pragma once

#include <QStringList>
#include <QVariant>

#include <exception>

enum class LogType { Error, Assert, Warning, Log, Exception };

// The tagged debug logger. It is silent while the debug switch is off, and for the tags that "LogSettings" mutes.
// Arguments replace "{0}", "{1}"... in the message. Secrets are masked on the way out (see secrets.h).
class Log {
public:
    static constexpr int STRING_LIMIT = 50000;

    static void Init();

    template <class... Args>
    static void Info(const QString& tag, const QString& message, const Args&... args) {
        write(LogType::Log, tag, message, {QVariant(args)...});
    }
    template <class... Args>
    static void Warn(const QString& tag, const QString& message, const Args&... args) {
        write(LogType::Warning, tag, message, {QVariant(args)...});
    }
    template <class... Args>
    static void Error(const QString& tag, const QString& message, const Args&... args) {
        write(LogType::Error, tag, message, {QVariant(args)...});
    }
    static void Exception(const QString& tag, const std::exception& failure) {
        write(LogType::Exception, tag, failure.what(), {});
    }

    static void Info(const QString& message) { Info({}, message); }
    static void Warn(const QString& message) { Warn({}, message); }
    static void Error(const QString& message) { Error({}, message); }
    static void Exception(const std::exception& failure) { Exception({}, failure); }

private:
    static void write(LogType type, const QString& tag, const QString& message, std::initializer_list<QVariant> args);
    static void readDisabledTags(bool debug);

    static inline bool _initialized = false;
    static inline QStringList _disabledTags;
};
