#pragma once

#include <QLocale>
#include <QSize>

// What the game runs on.
class Device {
public:
    static QString model();
    static QString operatingSystem();
    // "Handheld" or "Desktop".
    static QString kind();
    // The device's language, as LANG gives it.
    static QLocale locale();

    // The window, in pixels.
    static QSize screenSize();
    static float dpi();

    static bool isSoftKeyboardVisible();
    // Stands in for the system's keyboard where there is none.
    static void simulateSoftKeyboard(bool visible);
};
