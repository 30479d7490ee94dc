#include "platform/sdk/push_client.h"

#include "platform/device/application.h"
#include "platform/store/stores.h"
#include "platform/time/routine.h"

#include <QUuid>

namespace {

// Push on a desktop: an id that lasts as long as the installation, and the badge in the window title.
class PushStandIn : public PushClient, public Lifetime {
public:
    bool initialize(bool, int, bool) override {
        Routines::start(this, deliverRegistrationId());
        return true;
    }
    bool notificationsEnabled() const override { return true; }
    void setBadge(int value) override { Application::setBadge(value); }

private:
    Routine deliverRegistrationId() {
        co_await nextFrame();
        const QString key = "PushStandIn.registrationId";
        // The id is made once and stored, so each later run reports the same one.
        if (!Stores::plain().has(key))
            Stores::plain().setString(key, "standin-" + QUuid::createUuid().toString(QUuid::Id128));
        registrationIdReceived.raise("StandIn", Stores::plain().getString(key));
    }
};

std::unique_ptr<PushClient> installed;

} // namespace

PushClient& PushClient::instance() {
    if (!installed)
        installed = std::make_unique<PushStandIn>();
    return *installed;
}

void PushClient::install(std::unique_ptr<PushClient> client) {
    // The former client is destroyed with its event, so subscriptions made on it do not carry
    // over.
    installed = std::move(client);
}
