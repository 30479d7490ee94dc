/*
 * Asks the view to load a page and takes back what the view reports, either the end of a load or a
 * navigation. A navigation to the message scheme is split into path and arguments, raised as a
 * message and refused, so the page itself goes nowhere.
 */
#include "platform/ui/web_view.h"

#include "platform/time/guarded.h"

#include <QUrlQuery>

#include <unistd.h>

void WebView::load() {
    // The engine refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    _loading = this;
    _messageSent = false;
    Q_EMIT loadRequested();
}

void WebView::reportLoad(bool success, const QString& error) {
    _loading.clear();
    if (!_messageSent)
        guarded([&] { OnLoadComplete.raise(success, error); });
}

bool WebView::allowsNavigation(const QUrl& target) {
    if (target.scheme() != messageScheme) {
        _loading = this;
        return true;
    }

    // To QUrl the first word is a host.
    WebViewMessage message{target.toString(), target.scheme(), target.host() + target.path(), {}};
    if (message.path.endsWith('/'))
        message.path.chop(1);
    for (const auto& [name, value] : QUrlQuery(target).queryItems(QUrl::FullyDecoded))
        message.args.insert(name, value);
    _loading.clear();
    _messageSent = true;
    guarded([&] { OnReceivedMessage.raise(message); });
    return false;
}
