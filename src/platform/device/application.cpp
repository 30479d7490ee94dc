/*
 * Handles requests to the desktop and the end of the run: opening addresses, window state and
 * title, the build id and the exit status. quit() and fail() only record a status and return to
 * their caller; exitStatus() hands it out.
 */
#include "platform/device/application.h"

#include "platform/device/console.h"
#include "platform/scene/stage.h"

#include <QDesktopServices>
#include <QQmlEngine>

#include <elf.h>
#include <link.h>

#include <span>

namespace {

std::function<void(const QString&)> urlOpener;
std::optional<int> status;

// Addresses come from the server's notices and promos, so a scheme that would reach a local file or a script is
// refused here, where every path to the system passes.
bool isOpenable(const QUrl& address) {
    // QUrl gives the scheme in lower case, so "HTTPS" matches too. A mailto address has no host,
    // hence the exception below.
    static const QStringList schemes{"http", "https", "mailto"};
    return address.isValid() && schemes.contains(address.scheme()) &&
           (address.scheme() == "mailto" || !address.host().isEmpty());
}

// Looks through the notes of the first object that the loader lists, the program itself.
int findBuildId(dl_phdr_info* program, std::size_t, void* found) {
    for (const ElfW(Phdr) & header : std::span(program->dlpi_phdr, program->dlpi_phnum)) {
        if (header.p_type != PT_NOTE)
            continue;
        // Segment addresses are relative to where the program was loaded, so the load address is
        // added.
        const auto* note = reinterpret_cast<const char*>(program->dlpi_addr + header.p_vaddr);
        for (const char* end = note + header.p_memsz; note + sizeof(ElfW(Nhdr)) <= end;) {
            const auto& entry = *reinterpret_cast<const ElfW(Nhdr)*>(note);
            const char* name = note + sizeof(ElfW(Nhdr));
            // Name and description are each padded to a multiple of 4 bytes: a length of 5 takes
            // up 8. The name length of 4 checked below is "GNU" with its terminating null.
            const char* description = name + ((entry.n_namesz + 3) & ~3U);
            if (entry.n_type == NT_GNU_BUILD_ID && entry.n_namesz == 4 && qstrcmp(name, "GNU") == 0)
                *static_cast<QByteArray*>(found) = QByteArray(description, entry.n_descsz);
            note = description + ((entry.n_descsz + 3) & ~3U);
        }
    }
    // A non-zero result ends the iteration, so no later library's build id can replace the
    // program's.
    return 1;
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
    // The flag is flipped only when it differs from the wish, which leaves other states, such as
    // maximized, as they are.
    if (window->windowStates().testFlag(Qt::WindowFullScreen) != fullScreen)
        window->setWindowStates(window->windowStates() ^ Qt::WindowFullScreen);
}

void Application::setBadge(int count) {
    const QString name = QCoreApplication::applicationName();
    if (Stage::exists())
        Stage::window()->setTitle(count > 0 ? QString("%1 (%2)").arg(name).arg(count) : name);
}

QByteArray Application::buildId() {
    static const QByteArray id = [] {
        QByteArray found;
        dl_iterate_phdr(findBuildId, &found);
        return found;
    }();
    return id;
}

void Application::releaseUnusedAssets() {
    Stage::engine()->collectGarbage();
}

void Application::quit() {
    // Keeps a status already set, so quitting after a failure still reports the failure.
    status = status.value_or(EXIT_SUCCESS);
}

void Application::fail(const QString& reason) {
    // Only the first failure is written; a later one changes nothing. A failure after quit()
    // replaces the success status.
    if (status != EXIT_FAILURE)
        Console::error(reason);
    status = EXIT_FAILURE;
}

std::optional<int> Application::exitStatus() {
    return status;
}
