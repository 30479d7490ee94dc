#include "platform/device/application.h"

#include "platform/device/console.h"
#include "platform/scene/stage.h"

#include <QDesktopServices>
#include <QQmlEngine>

namespace {

std::function<void(const QString&)> urlOpener;
std::optional<int> status;

// Addresses come from the server's notices and promos, so a scheme that would reach a local file or a script is
// refused here, where every path to the system passes.
bool isOpenable(const QUrl& address) {
    static const QStringList schemes{"http", "https", "mailto"};
    return address.isValid() && schemes.contains(address.scheme()) &&
           (address.scheme() == "mailto" || !address.host().isEmpty());
}

} // namespace

void Application::openUrl(const QString& url) {
    if (!isOpenable(QUrl(url))) {
        Console::warning("Refused to open an address of scheme \"" + QUrl(url).scheme() + '"');
        return;
    }
    if (urlOpener)
        urlOpener(url);
    else
        QDesktopServices::openUrl(QUrl(url));
}

void Application::setUrlOpener(std::function<void(const QString&)> opener) {
    urlOpener = std::move(opener);
}

void Application::setFullScreen(bool fullScreen) {
    QWindow* window = Stage::window();
    if (window->windowStates().testFlag(Qt::WindowFullScreen) != fullScreen)
        window->setWindowStates(window->windowStates() ^ Qt::WindowFullScreen);
}

void Application::setBadge(int count) {
    const QString name = QCoreApplication::applicationName();
    if (Stage::exists())
        Stage::window()->setTitle(count > 0 ? QString("%1 (%2)").arg(name).arg(count) : name);
}

void Application::releaseUnusedAssets() {
    Stage::engine()->collectGarbage();
}

void Application::quit() {
    status = status.value_or(EXIT_SUCCESS);
}

void Application::fail(const QString& reason) {
    if (status != EXIT_FAILURE)
        Console::error(reason);
    status = EXIT_FAILURE;
}

std::optional<int> Application::exitStatus() {
    return status;
}
