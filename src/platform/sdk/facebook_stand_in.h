#pragma once

#include "platform/sdk/facebook_sdk.h"
#include "platform/time/routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Facebook on a desktop: whoever gives a name is logged in, and stays so across runs. Graph reads go over HTTP to
// the configured host. It has no look of its own: FacebookDialog.qml shows the dialog that it describes.
class FacebookStandIn : public QObject, public FacebookSdk {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Dialog dialog MEMBER _dialog NOTIFY dialogChanged)
    Q_PROPERTY(QString title MEMBER _title NOTIFY dialogChanged)
    Q_PROPERTY(QString message MEMBER _message NOTIFY dialogChanged)
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY dialogChanged)

public:
    enum Dialog { Closed, Login, Share, Invite };
    Q_ENUM(Dialog)

    static FacebookStandIn& shared();
    static FacebookStandIn* create(QQmlEngine*, QJSEngine*);

    void init(const QString& graphUrl, Action onComplete, std::function<void(bool)> onGameShown) override;
    bool isInitialized() const override { return _initialized; }
    // There is no audience to measure.
    void activateApp() override {}

    void logIn(const QStringList& readPermissions, Callback callback) override;
    void logOut() override;
    QString userId() const override;

    void graphGet(const QString& path, Callback callback) override;
    void shareLink(const Link& link, Callback callback) override;
    void appRequest(const QString& message, const QStringList& recipients, const QString& title,
                    Callback callback) override;

    // The name last used, else a sample one.
    QString suggestedName() const;
    // Only a login reads the name, and it stays open on a blank one.
    Q_INVOKABLE void confirm(const QString& name = {});
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void dialogChanged();

private:
    FacebookStandIn() = default;

    Routine completeInit(Action onComplete);
    void open(Dialog dialog, const QString& title, const QString& message, Callback callback);
    void close(const FacebookResult& result);

    bool _initialized = false;
    QString _graphUrl;
    std::function<void(bool)> _onGameShown;

    Dialog _dialog = Closed;
    QString _title;
    QString _message;
    QStringList _recipients;
    Callback _callback;
};
