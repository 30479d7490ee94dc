/*
 * Gives each test a temporary data folder, gathers console lines while the fixture lives, and
 * after a failure prints the latest of them and saves a screenshot. The base is built before the
 * members of StageTest, so the sink and the options are ready when the stage is made. TearDown
 * runs before those members go, so the window can still be grabbed.
 */
#include "support/stage_test.h"

#include "platform/device/console.h"
#include "platform/scene/objects.h"
#include "platform/store/stores.h"
#include "support/paths.h"

#include <QDir>

#include <iostream>

namespace {

constexpr int LogLinesShownOnFailure = 60;

} // namespace

FixtureBase::FixtureBase() {
    options.dataDir = folder.filePath("game");
    options.size = {360, 640};
    Console::setSink([this](Console::Level, const QString& line) {
        log.append(line);
        if (line.startsWith("Uncaught exception") && !expectsUncaught)
            ADD_FAILURE() << line.toStdString();
    });
}

FixtureBase::~FixtureBase() {
    // The sink captures this fixture, so it is cleared before the log goes.
    Console::setSink({});
}

void FixtureBase::TearDown() {
    if (!HasFailure())
        return;
    // Of 100 lines this skips 40; with only 20 the negative start is raised to 0.
    for (const QString& line : log.mid(std::max<qsizetype>(log.size() - LogLinesShownOnFailure, 0)))
        std::cerr << line.left(400).toStdString() << '\n';
    if (!Stage::exists())
        return;
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString("%1.%2.png").arg(test->test_suite_name(), test->name()).replace('/', '_');
    QDir().mkpath(buildPath("failures"));
    if (const QString file = buildPath("failures/" + name); Stage::window()->grabWindow().save(file))
        std::cerr << "Screenshot: " << file.toStdString() << '\n';
}

StageTest::StageTest() : stage(options.size), driver(stage) {
    Stores::open(options.dataDir);
}

QQuickItem* FixtureBase::create(const QString& qml) {
    QQmlComponent component(Stage::engine());
    component.setData("import QtQuick\nimport Leitmotif\n" + qml.toUtf8(), QUrl("qrc:/test.qml"));
    return instantiate(&component, Stage::keptLayer());
}
