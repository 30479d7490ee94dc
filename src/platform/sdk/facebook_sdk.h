#pragma once

#include "platform/data/json.h"
#include "platform/time/event.h"

#include <QStringList>

// How a Facebook dialog or Graph read ended.
struct FacebookResult {
    QString error = {};
    bool cancelled = false;
    Json values = Json::object();
    QString raw = {};
    // Whom an app request reached.
    QStringList recipients = {};
};

// What the game needs of Facebook's SDK. Results come later, on the main thread, whatever the time scale.
class FacebookSdk {
public:
    using Callback = std::function<void(const FacebookResult&)>;

    struct Link {
        QString url;
        QString title;
        QString description;
        QString pictureUrl;
    };

    virtual ~FacebookSdk() = default;

    // The desktop stand-in, unless another was installed.
    static FacebookSdk& instance();
    static void install(std::unique_ptr<FacebookSdk> sdk);

    // `onGameShown` gets false when a dialog covers the game and true when it leaves.
    virtual void init(const QString& graphUrl, Action onComplete, std::function<void(bool)> onGameShown) = 0;
    virtual bool isInitialized() const = 0;
    virtual void activateApp() = 0;

    virtual void logIn(const QStringList& readPermissions, Callback callback) = 0;
    virtual void logOut() = 0;
    // Empty when nobody is logged in.
    virtual QString userId() const = 0;
    bool isLoggedIn() const { return !userId().isEmpty(); }

    virtual void graphGet(const QString& path, Callback callback) = 0;
    virtual void shareLink(const Link& link, Callback callback) = 0;
    virtual void appRequest(const QString& message, const QStringList& recipients, const QString& title,
                            Callback callback) = 0;
};
