#include "drive/driver.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

// A warning from Qt or QML fails the test that caused it.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        ADD_FAILURE() << "Qt says: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir runtimeDir;
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "en_US.UTF-8");
    qputenv("no_proxy", "*");
    Driver::prepareProcess();

    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
