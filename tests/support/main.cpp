#include "drive/driver.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// What the web engine says of itself as it loads, of its own error page, and of a machine without a graphics card.
bool isWebEngineChatter(const QMessageLogContext& context, const QString& message) {
    return qstrcmp(context.category, "js") == 0 ||
           (message.startsWith("QWebEngine") && message.endsWith("You should not use it as a QML type.")) ||
           message.startsWith("No suitable graphics backend found");
}

// A warning from Qt or QML fails the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !isWebEngineChatter(context, message))
        ADD_FAILURE() << "Qt says: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    // A test shares no compiled QML with another build or another test.
    qputenv("XDG_CACHE_HOME", runtimeDir.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("no_proxy", "*");
    Driver::prepareProcess();

    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
