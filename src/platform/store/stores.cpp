/*
 * Owns both stores; open() has to come first, since plain() and credentials() throw
 * std::bad_optional_access without it.
 */
#include "platform/store/stores.h"

#include <QDir>
#include <QStandardPaths>

namespace {

std::optional<KeyValueStore> plainStore;
std::optional<CredentialStore> credentialStore;

} // namespace

void Stores::open(const QString& dataDir) {
    const QDir folder(dataDir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : dataDir);
    folder.mkpath(".");
    // Opening again destroys the former stores, and references to them end here.
    plainStore.emplace(folder.filePath("store.json"));
    credentialStore.emplace(folder.filePath("credentials.json"), dataDir.isEmpty());
}

KeyValueStore& Stores::plain() {
    return plainStore.value();
}

CredentialStore& Stores::credentials() {
    return credentialStore.value();
}
