#include "support/journey_test.h"

#include "core/l10n/language_manager.h"
#include "platform/scene/stage.h"
#include "support/screen_audit.h"

#include <QDir>
#include <QQuickWindow>

#include <dlfcn.h>

namespace {

constexpr double PopupSlide = 0.75;

} // namespace

JourneyTest::JourneyTest() {
    server.changeSettings({{"Interstitials", {{"enableModule", false}}}});
}

void JourneyTest::useRelay() {
    if (!server.isRunning())
        server.start();
    relay.emplace(server.url());
}

void JourneyTest::start() {
    if (game)
        return;
    if (!server.isRunning())
        server.start();
    if (!showsTutorials)
        markTutorialsSeen(options.dataDir);
    options.server = relay ? relay->url() : server.url();
    launch();
}

void JourneyTest::loginAsGuest() {
    start();
    driver->until("GuestLogin");
    driver->tap("GuestLogin");
    driver->until("Lobby");
    driver->wait(1);
}

void JourneyTest::sendRegistration(const QString& email, const QString& password) {
    driver->until("AccountLogin");
    driver->tap("AccountLogin");
    driver->tap("AccountRegistration");
    driver->type("registrationEmail", email);
    driver->type("registrationPassword", password);
    driver->tap("ValidateRegistration");
}

void JourneyTest::registerAccount(const QString& email, const QString& password) {
    start();
    sendRegistration(email, password);
    answerPopup();
    driver->until("Lobby");
    driver->wait(1);
}

void JourneyTest::loginWithFacebook() {
    start();
    signInWithFacebook();
}

void JourneyTest::signInWithFacebook() {
    driver->until("FacebookLogin");
    driver->tap("FacebookLogin");
    driver->until("facebookConfirm");
    driver->tap("facebookConfirm");
    driver->until("Lobby");
    driver->wait(1);
}

void JourneyTest::tapAndWait(const QString& name, int index) {
    driver->tap(name, index);
    driver->wait(1);
}

QString JourneyTest::popupMessage() {
    driver->until("popup");
    driver->wait(PopupSlide);
    const QQuickItem* popup = driver->item("popup");
    return popup->findChild<QQuickItem*>("messageText")->property("text").toString();
}

void JourneyTest::answerPopup(const QString& button) {
    popupMessage();
    driver->tap(driver->item("popup")->findChild<QQuickItem*>(button));
    driver->wait(PopupSlide);
}

void JourneyTest::inspect(const QString& name) {
    driver->render();
    if (const QString shots = qEnvironmentVariable("LEITMOTIF_SHOTS"); !shots.isEmpty()) {
        QDir().mkpath(shots);
        const QString language = LanguageManager::instance->GetLanguageCode().toLower();
        driver->shot(QString("%1/%2_%3_%4.png").arg(shots, name, language).arg(options.size.width()));
    }
    for (const QString& fault : auditScreen())
        ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
}

bool isLoaded(const char* library) {
    void* loaded = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    return loaded && dlclose(loaded) == 0;
}

std::optional<bool> JourneyTest::loadedWhenFirstDrawn(const char* library) {
    start();
    std::optional<bool> loaded;
    const QObject watching;
    QObject::connect(Stage::window(), &QQuickWindow::frameSwapped, &watching, [&] {
        if (driver->scene() == "LoadingLogin" && !loaded)
            loaded = isLoaded(library);
    });
    driver->until("LoadingLogin");
    return loaded;
}
