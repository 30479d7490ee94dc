#pragma once

#include "drive/driver.h"
#include "platform/device/launch_options.h"
#include "platform/scene/stage.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

// What every fixture shares: a data folder of its own, the captured log, and a screenshot on failure.
// An exception that reaches the frame loop fails the test unless `expectsUncaught` is set.
class FixtureBase : public testing::Test {
protected:
    FixtureBase();
    ~FixtureBase() override;

    void TearDown() override;

    // Makes an object from QML text, with QtQuick and Leitmotif imported.
    static QQuickItem* create(const QString& qml);

    bool logged(const QString& text) const { return !log.filter(text).isEmpty(); }

    QTemporaryDir folder;
    LaunchOptions options;
    QStringList log;
    bool expectsUncaught = false;
};

// The platform alone: an empty stage on the stepped clock.
class StageTest : public FixtureBase {
protected:
    StageTest();

    Stage stage;
    Driver driver;
};
