#pragma once

#include "platform/scene/properties.h"
#include "platform/time/event.h"

#include <QMap>
#include <QMargins>
#include <QQuickItem>
#include <QUrl>

// What a page says to the game by going to an address of the game's own scheme: "leitmotif://path?name=value".
struct WebViewMessage {
    QString rawMessage;
    QString scheme;
    QString path;
    QMap<QString, QString> args;
};

// A web page inside the game. The item covers the screen and WebView.qml draws the page within its insets. The browser
// engine is large, so it is never linked: it loads with the first page.
class WebView : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(WebViewBase)
    VIEW_PROPERTY(QUrl, url, setUrl, {})
    VIEW_PROPERTY(double, topInset, setTopInset, 0)
    VIEW_PROPERTY(double, leftInset, setLeftInset, 0)
    VIEW_PROPERTY(double, bottomInset, setBottomInset, 0)
    VIEW_PROPERTY(double, rightInset, setRightInset, 0)
    VIEW_PROPERTY(bool, shown, setShown, false)

public:
    // With the error's text on failure. A page that has sent a message has had its last word, and raises it no more.
    Event<bool, QString> OnLoadComplete;
    Event<WebViewMessage> OnReceivedMessage;
    QString messageScheme;

    // Always from the network, and without the cookies of an earlier load.
    void load();

    // For a stepped clock: a page loads in real time.
    static bool isAnyLoading() { return _loading; }

    // Called by the view.
    Q_INVOKABLE void reportLoad(bool success, const QString& error);
    // Whether the page may go there; a message is raised instead.
    Q_INVOKABLE bool allowsNavigation(const QUrl& target);

Q_SIGNALS:
    // The view carries it out.
    void loadRequested();

private:
    static inline QPointer<WebView> _loading;
    bool _messageSent = false;
};
