/*
 * Turns the command line into LaunchOptions. QCommandLineParser handles unknown options and
 * --help, ending the process itself; parseSize and parseServer then check the values it can't
 * judge and end the process through reject, so a caller only gets options that passed.
 */
#include "launcher/options.h"

#include "platform/device/console.h"

#include <QCommandLineParser>
#include <QUrl>

namespace {

[[noreturn]] void reject(const QString& reason) {
    Console::error(reason);
    std::exit(EXIT_FAILURE);
}

// A missing or non-numeric part becomes 0, and isEmpty() is true once either side is 0 or less. So
// "412", "412x" and "412x915x3" are all refused; the last leaves "915x3" as its height.
QSize parseSize(const QString& text) {
    const QSize size(text.section('x', 0, 0).toInt(), text.section('x', 1).toInt());
    if (size.isEmpty())
        reject("--size takes WIDTHxHEIGHT, such as 412x915");
    return size;
}

QString parseServer(const QString& text) {
    const QUrl url(text);
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        reject("--server takes an http or https address, such as http://127.0.0.1:8765");
    return text.endsWith('/') ? text.chopped(1) : text;
}

} // namespace

LaunchOptions parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("A two-player quiz on film and TV soundtracks.");
    parser.addHelpOption();
    parser.addOptions({
        {"server", "Protocol and host of the game and file servers.", "URL"},
        {"data-dir", "Keep all local data in this folder, and leave the keyring alone.", "DIR"},
        {"size", "The size of the window.", "WxH"},
        {"debug", "Write the debug log and use the Dev environment."},
        {"editorial", "Switch the editorial pages on."},
    });
    parser.process(arguments);

    LaunchOptions options;
    // Server and size are assigned only when given, so that LaunchOptions keeps its own defaults
    // otherwise.
    if (parser.isSet("server"))
        options.server = parseServer(parser.value("server"));
    if (parser.isSet("size"))
        options.size = parseSize(parser.value("size"));
    options.dataDir = parser.value("data-dir");
    options.debug = parser.isSet("debug");
    options.editorial = parser.isSet("editorial");
    return options;
}
