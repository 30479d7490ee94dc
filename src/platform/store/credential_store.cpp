/*
 * Keeps all secrets in one JSON object, read from the keyring once and written back whole at each
 * change, with a file store as fallback. Reads are answered from memory. If the keyring fails, at
 * the start or on a later write, _keyring becomes empty and the file serves for the rest of this
 * object's life.
 */
#include "platform/store/credential_store.h"

#include "platform/device/console.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace {

// Callers need the answer at once, so the job runs to its end without letting input through.
QKeychain::Error run(QKeychain::Job& job) {
    // The jobs live on their caller's stack, so they must not delete themselves when they finish.
    job.setAutoDelete(false);
    job.setKey("credentials");
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return job.error();
}

std::optional<Json> readKeyring() {
    QKeychain::ReadPasswordJob job(QCoreApplication::applicationName());
    // A missing entry is no failure: a first run gets an empty object and goes on using the
    // keyring.
    if (const auto error = run(job); error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        return std::nullopt;
    const auto entries = parseJson(job.textData());
    return entries && entries->is_object() ? *entries : Json::object();
}

} // namespace

CredentialStore::CredentialStore(const QString& file, bool useKeyring) : _file(file) {
    if (useKeyring)
        _keyring = readKeyring();
}

bool CredentialStore::has(const QString& key) const {
    return get(key).has_value();
}

std::optional<QString> CredentialStore::get(const QString& key) const {
    // The file comes first: an entry there was written while the keyring did not answer, so it is the newer one.
    if (_file.has(key))
        return _file.getString(key);
    const Json* value = _keyring ? member(*_keyring, key.toStdString()) : nullptr;
    return value ? std::optional(textOf(*value)) : std::nullopt;
}

void CredentialStore::set(const QString& key, const QString& value) {
    if (_keyring) {
        (*_keyring)[key.toStdString()] = value;
        saveToKeyring();
    }
    // Tested again because a failed save empties _keyring. After a good save the file's copy must
    // go, or get() would prefer that older value; after a failed one the new value overwrites
    // whatever the file holds.
    if (_keyring)
        _file.remove(key);
    else
        _file.setString(key, value);
}

void CredentialStore::remove(const QString& key) {
    // The key must leave both places, or an older value in the keyring would come back into view.
    _file.remove(key);
    if (_keyring && _keyring->erase(key.toStdString()) > 0)
        saveToKeyring();
}

void CredentialStore::clear() {
    _file.clear();
    if (_keyring) {
        _keyring->clear();
        saveToKeyring();
    }
}

void CredentialStore::saveToKeyring() {
    QKeychain::WritePasswordJob job(QCoreApplication::applicationName());
    job.setTextData(writeJson(*_keyring));
    if (run(job) == QKeychain::NoError)
        return;
    Console::warning("The keyring no longer answers; credentials go to a file: " + job.errorString());
    // Emptying _keyring first sends later calls to the file. Then the entries held in memory move
    // there, except where the file already has a newer one.
    const Json entries = *std::exchange(_keyring, std::nullopt);
    for (const auto& [key, value] : entries.items())
        if (const QString name = QString::fromStdString(key); !_file.has(name))
            _file.setString(name, textOf(value));
}
