/*
 * Registers with the push client and sets the icon badge, both only while the module is enabled.
 * Init() has to come first, as it takes over that setting. RequestToken() then waits for one
 * registration id, and SetBadge() works once the client's initialize() has returned true.
 */
#include "net/push/notifications.h"

#include "core/config/settings.h"
#include "core/log/log.h"
#include "platform/data/json.h"
#include "platform/sdk/push_client.h"

namespace {

void info(const QString& line) {
    Log::Info("Notifications", line);
}

} // namespace

void Notifications::Init() {
    _initialized = Settings::Notifications::enableModule;
    info(_initialized ? "Module initialized." : "Module disabled.");
}

void Notifications::RequestToken(bool sendEvent) {
    if (!checkInitialized())
        return;
    info("RequestToken sendEvent: " + textOf(sendEvent));
    _sendEvent = sendEvent;

    PushClient& client = PushClient::instance();
    // Dropping the former subscription keeps two requests from handling one id twice. The new one
    // is in place before initialize(), so an id reported during that call is not missed.
    _registration.cancel();
    _registration = client.registrationIdReceived.once(Owner::app(), onSendRegistrationId);
    _tokenRequested = client.initialize(true, 0, false);
    info("Initialize: " + textOf(_tokenRequested));
    info("NotificationsEnabled: " + textOf(client.notificationsEnabled()));
}

void Notifications::SetBadge(int value) {
    if (!checkInitialized() || !_tokenRequested)
        return;
    info("SetBadge: " + QString::number(value));
    PushClient::instance().setBadge(value);
}

bool Notifications::checkInitialized() {
    if (!_initialized)
        info("Module not initialized.");
    return _initialized;
}

void Notifications::onSendRegistrationId(const QString& providerName, const QString& registrationId) {
    info("providerName: " + providerName);
    if (_sendEvent)
        OnRegistrationIdReceived.raise(providerName, registrationId);
}
