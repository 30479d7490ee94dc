#include "support/local_server.h"

#include "support/paths.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>

void LocalServer::start(const QStringList& arguments) {
    QDir().mkpath(_folder + "/overlay");
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It must not outlive a test that crashes.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    _process.start(buildPath("leitmotif-server"),
                   QStringList{"--port", QString::number(_port), "--data-dir", _folder + "/data", "--overlay",
                               _folder + "/overlay", "--house-delay", "0", "--seed", "1"} +
                       arguments);
    if (!_process.waitForReadyRead(60'000))
        throw std::runtime_error("The local server did not start");
    _port = QUrl(QString(_process.readLine()).trimmed().section(' ', -1)).port();
}

void LocalServer::stop() {
    if (!isRunning())
        return;
    _process.terminate();
    EXPECT_TRUE(_process.waitForFinished());
}

void LocalServer::overlay(const QString& path, const QByteArray& contents) const {
    QFile file(_folder + "/overlay/" + path);
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

void LocalServer::changeSettings(const Json& changes) {
    const QString path = "config/settings/android.json";
    if (_settings.is_null())
        _settings = parseJson(readFile(sourcePath("server/data/site/" + path))).value();
    _settings.merge_patch(changes);
    overlay(path, writeJson(_settings).toUtf8());
}
