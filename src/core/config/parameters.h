/*
 * Plain data types that mirror the parameters asset. Values that differ between builds are wrapped
 * in PerEnvironment and read with in(); those that differ between devices have one member per
 * platform.
 */
#pragma once

#include "core/config/env.h"

#include <QString>

// A value given once per environment.
template <class T>
struct PerEnvironment {
    // The braces give each value a defined start, such as false for a bool or an empty QString.
    T develop{};
    T test{};
    T master{};

    // Dev reads `develop` and Test reads `test`; whatever remains, which is Prod, reads `master`.
    const T& in(Env env) const { return env == Env::Dev ? develop : env == Env::Test ? test : master; }
};

using StringEnvironment = PerEnvironment<QString>;
using BoolEnvironment = PerEnvironment<bool>;

// The project parameters, field for field as in assets/parameters.yaml. Features read them through Settings.
struct Parameters {
    struct Platform {
        QString android;
        QString ios;
    };
    // The banner and interstitial ids vary by platform only, while the app ids vary by environment
    // too.
    struct AdvertisingIds {
        Platform bannerId;
        Platform interstitialId;
        StringEnvironment androidAppId;
        StringEnvironment iOSAppId;
    };
    struct Advertising {
        AdvertisingIds admob;
        int network = 0;
    };
    struct FacebookInfo {
        StringEnvironment appId;
        QString pageUrl;
        QString shareUrl;
    };
    struct ServerUrns {
        StringEnvironment file;
        StringEnvironment web;
    };
    struct Version {
        // A whole number here, while the other two versions are text.
        int android = 0;
        QString ios;
        QString main;
    };

    Advertising advertising;
    QString appLink;
    StringEnvironment appName;
    StringEnvironment bundleIdentifier;
    QString contactEmail;
    bool enableHumlark = false;
    FacebookInfo facebook;
    StringEnvironment gcmSenderId;
    Platform googleAnalytics;
    BoolEnvironment iosNotifications;
    QString iosTeamId;
    QString projectName;
    QString publisherName;
    QString segmentId;
    ServerUrns serverUrns;
    Platform storeLinks;
    QString urlScheme;
    Version version;
};
