/*
 * Answers questions about the machine from Qt and the stage's window; the screen size and density
 * need that window to exist.
 */
#include "platform/device/device.h"

#include "platform/scene/stage.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool simulatedKeyboard = false;

} // namespace

QString Device::model() {
    return QSysInfo::currentCpuArchitecture();
}

QString Device::operatingSystem() {
    return QSysInfo::prettyProductName();
}

QString Device::kind() {
    const QString system = QSysInfo::productType();
    return system == "android" || system == "ios" ? "Handheld" : "Desktop";
}

QLocale Device::locale() {
    // LANG is read anew on each call; unset or empty, it leaves the choice to Qt's system locale.
    const QString name = qEnvironmentVariable("LANG");
    return name.isEmpty() ? QLocale::system() : QLocale(name);
}

QSize Device::screenSize() {
    return Stage::window()->size();
}

float Device::dpi() {
    return float(Stage::window()->screen()->physicalDotsPerInch());
}

bool Device::isSoftKeyboardVisible() {
    // The simulated flag can only add a keyboard: clearing it does not hide a real one.
    return simulatedKeyboard || QGuiApplication::inputMethod()->isVisible();
}

void Device::simulateSoftKeyboard(bool visible) {
    simulatedKeyboard = visible;
}
