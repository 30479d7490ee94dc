#pragma once

#include "platform/time/event.h"

#include <QString>

// What the game needs of a push-notification client.
class PushClient {
public:
    virtual ~PushClient() = default;

    // The desktop stand-in, unless another was installed.
    static PushClient& instance();
    static void install(std::unique_ptr<PushClient> client);

    // Provider name and registration id, some time after each initialize().
    Event<QString, QString> registrationIdReceived;

    // True when the client accepted.
    virtual bool initialize(bool appHandlesNotifications, int firstNotificationId, bool incrementalIds) = 0;
    virtual bool notificationsEnabled() const = 0;
    // -1 removes the badge.
    virtual void setBadge(int value) = 0;
};
