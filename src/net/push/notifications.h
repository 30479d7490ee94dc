#pragma once

#include "platform/time/event.h"

#include <QString>

// Registration with the push service, and the badge on the app's icon.
class Notifications {
public:
    // Provider name and registration id.
    static inline Event<QString, QString> OnRegistrationIdReceived;

    static void Init();
    // The latest request decides whether the next registration id raises the event.
    static void RequestToken(bool sendEvent);
    // -1 removes the badge. Does nothing before a token was requested.
    static void SetBadge(int value);

private:
    static bool checkInitialized();
    static void onSendRegistrationId(const QString& providerName, const QString& registrationId);

    static inline bool _initialized = false;
    static inline bool _tokenRequested = false;
    static inline bool _sendEvent = false;
    static inline Subscription _registration;
};
