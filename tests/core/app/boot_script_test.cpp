/*
 * Starts the game with one packaged file replaced by a broken one and checks that start-up ends
 * there. Each test first registers the damaged bundle, then launches, because the replacement has
 * to be in place before the game reads its assets. The helpers then compare the exit status, the
 * log and the scene.
 */
#include "support/game_test.h"

#include "platform/device/application.h"
#include "platform/device/console.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QResource>

// A build in which one packaged file is damaged.
class DamagedBuild : public GameTest {
protected:
    // Of two bundles that hold the same path, Qt reads the one registered first.
    void replaceAsset(const QString& name, const QByteArray& contents) {
        write("asset", contents);
        // The alias gives the file its packaged path, whatever its name in the temporary folder.
        write("damaged.qrc", QString("<RCC><qresource prefix='/assets'><file alias='%1'>asset</file></qresource></RCC>")
                                 .arg(name)
                                 .toUtf8());
        const QString rcc = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc";
        const QString bundle = folder.filePath("damaged.rcc");
        const QStringList arguments{"--binary", "--no-compress", "-o", bundle, folder.filePath("damaged.qrc")};
        ASSERT_EQ(QProcess::execute(rcc, arguments), 0);
        ASSERT_TRUE(QResource::registerResource(bundle));
    }

    void expectStartUpToStopWith(const QString& line) {
        // Set before launch(), so that messages from start-up itself are caught.
        Console::setSink([this](Console::Level level, const QString& text) {
            if (level != Console::Level::Info)
                log.append(text);
        });
        launch();
        driver->wait(1);
        // With no exit requested, the status counts as success and the check fails.
        EXPECT_EQ(Application::exitStatus().value_or(EXIT_SUCCESS), EXIT_FAILURE);
        // The whole log is compared, so one further warning or error fails the test as well.
        EXPECT_EQ(log.join('\n'), line);

        // A scene that had been asked for would appear now.
        driver->step();
        EXPECT_EQ(driver->scene(), "Boot");
    }

private:
    void write(const QString& name, const QByteArray& contents) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
};

TEST_F(DamagedBuild, UnreadableParametersStopStartUp) {
    replaceAsset("parameters.yaml", "version: [unclosed");
    expectStartUpToStopWith("The packaged project parameters are missing or unreadable.");
}

TEST_F(DamagedBuild, UnreadableTranslationsStopStartUp) {
    // This is well-formed CSV, with a header, a code line and one text, yet it has to be refused.
    replaceAsset("translations.csv", "key,French\ncode,FR\nOk,Ok\n");
    expectStartUpToStopWith("The packaged translations are missing or unreadable.");
}
