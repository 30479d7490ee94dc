#pragma once

#include "platform/device/device.h"

// The device texts sent at login.
struct DeviceInfo {
    static QString model() { return Device::model(); }
    static QString system() { return Device::operatingSystem(); }
};
