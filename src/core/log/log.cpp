/*
 * Formats, masks and cuts log messages before they reach the console. Init installs the mask as
 * the console's filter and loads the disabled tags, which are reread when the debug setting
 * changes. Each write then checks the debug setting and its tag before doing any work.
 */
#include "core/log/log.h"

#include "core/config/settings.h"
#include "core/log/log_settings.h"
#include "core/log/secrets.h"
#include "platform/device/console.h"

#include <QRegularExpression>

namespace {

// QVariant would write a bool in lower case.
QString textOfArgument(const QVariant& argument) {
    if (argument.typeId() == QMetaType::Bool)
        return argument.toBool() ? "True" : "False";
    return argument.toString();
}

// In one pass, so that an argument holding braces is written as it is.
QString format(const QString& message, std::initializer_list<QVariant> args) {
    static const QRegularExpression placeholder(R"(\{(\d{1,2})\})");
    QString text;
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(message)) {
        const auto index = match.captured(1).toUInt();
        // A number without an argument stays in the text, because `copied` does not move past it:
        // "a {0} b {5}" with the single argument 7 gives "a 7 b {5}".
        if (index >= args.size())
            continue;
        text += message.mid(copied, match.capturedStart() - copied) + textOfArgument(args.begin()[index]);
        copied = match.capturedEnd();
    }
    return text + message.mid(copied);
}

Console::Level channelOf(LogType type) {
    if (type == LogType::Log)
        return Console::Level::Info;
    return type == LogType::Warning ? Console::Level::Warning : Console::Level::Error;
}

} // namespace

void Log::Init() {
    // A second call would add a second subscription to OnDebugChanged.
    if (std::exchange(_initialized, true))
        return;
    Console::setFilter(maskSecrets);
    readDisabledTags(Settings::debug());
    Settings::OnDebugChanged.add(Owner::app(), readDisabledTags);
}

// The list is rebuilt from nothing each time, so a tag enabled again is no longer held back. With
// debug off it stays empty, as write() stops earlier.
void Log::readDisabledTags(bool debug) {
    _disabledTags.clear();
    if (const auto* settings = debug ? LogSettings::instance() : nullptr)
        for (const LogTag& logTag : settings->logTags)
            if (!logTag.enabled)
                _disabledTags << logTag.tag;
}

void Log::write(LogType type, const QString& tag, const QString& message, std::initializer_list<QVariant> args) {
    if (!Settings::debug() || _disabledTags.contains(tag))
        return;
    const QString prefix = tag.isEmpty() ? QString() : "[" + tag + "]\n";
    // Masked before it is cut: the console would not recognise a secret that straddles two pieces.
    const QString text = message.isNull() ? "Null" : maskSecrets(format(message, args));
    // Rounds up: a text one character over the limit makes two pieces, marked "(1/2) " and "(2/2)
    // ". An empty text makes none, so nothing is written.
    const qsizetype count = (text.size() + STRING_LIMIT - 1) / STRING_LIMIT;
    for (qsizetype i = 0; i < count; ++i) {
        const QString counter = count == 1 ? QString() : QString("(%1/%2) ").arg(i + 1).arg(count);
        // The limit counts the text alone; counter and prefix are added to every piece.
        Console::write(channelOf(type), counter + prefix + text.mid(i * STRING_LIMIT, STRING_LIMIT));
    }
}
