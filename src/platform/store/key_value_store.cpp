/*
 * Holds the values in memory as one JSON object and writes all of it at each change, so a read
 * costs no disk access. The typed setters meet in set(), which skips a write that would change
 * nothing. save() fills a temporary file beside the real one and renames it over, so another
 * reader finds either the old contents or the new.
 */
#include "platform/store/key_value_store.h"

#include "platform/device/console.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

// What the system holds outlives the process. Waiting for the disk as well can take several frames.
void syncInBackground(int descriptor) {
    // The thread closes the descriptor when done, so it must be given one that nobody else uses.
    std::thread([descriptor] {
        fdatasync(descriptor);
        close(descriptor);
    }).detach();
}

} // namespace

KeyValueStore::KeyValueStore(QString file) : _file(std::move(file)) {
    QFile stored(_file);
    if (!stored.exists())
        return;
    if (stored.open(QIODevice::ReadOnly)) {
        if (auto values = parseJson(QString::fromUtf8(stored.readAll())); values && values->is_object()) {
            _values = std::move(*values);
            return;
        }
    }
    // Moving the file keeps the next save from overwriting its contents. An older ".corrupt" file
    // is removed first, because QFile::rename() does not replace an existing one.
    const QString aside = _file + ".corrupt";
    QFile::remove(aside);
    stored.rename(aside);
    Console::warning("The store could not be read and was set aside as " + aside);
}

bool KeyValueStore::has(const QString& key) const {
    return _values.contains(key.toStdString());
}

void KeyValueStore::remove(const QString& key) {
    if (_values.erase(key.toStdString()) > 0)
        save();
}

void KeyValueStore::clear() {
    _values.clear();
    save();
}

int KeyValueStore::getInt(const QString& key, int fallback) const {
    const Json* value = member(_values, key.toStdString());
    // A stored 1.0 or "1" gives the fallback, and so does an integer for which intOf() returns
    // nothing.
    return value && value->is_number_integer() ? intOf(*value).value_or(fallback) : fallback;
}

float KeyValueStore::getFloat(const QString& key, float fallback) const {
    const Json* value = member(_values, key.toStdString());
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

QString KeyValueStore::getString(const QString& key, const QString& fallback) const {
    const Json* value = member(_values, key.toStdString());
    return value && value->is_string() ? value->get<QString>() : fallback;
}

void KeyValueStore::setInt(const QString& key, int value) {
    set(key, value);
}

void KeyValueStore::setFloat(const QString& key, float value) {
    set(key, value);
}

void KeyValueStore::setString(const QString& key, const QString& value) {
    set(key, value);
}

void KeyValueStore::set(const QString& key, Json value) {
    // A new key gets a null slot, which equals no number or text, so its first value is saved.
    Json& slot = _values[key.toStdString()];
    // JSON holds 1 and 1.0 equal, but the type is part of the value here.
    if (slot == value && slot.is_number_float() == value.is_number_float())
        return;
    slot = std::move(value);
    save();
}

void KeyValueStore::save() const {
    // Only its owner may read a temporary file.
    QTemporaryFile file(_file);
    // The flush hands buffered bytes to the system before the rename makes the file current. On
    // failure the old file stays in place, while the new values remain in memory.
    if (!file.open() || file.write(writeJson(_values).toUtf8()) < 0 || !file.flush())
        return Console::error(QString("Cannot write %1: %2").arg(_file, file.errorString()));
    if (std::rename(QFile::encodeName(file.fileName()), QFile::encodeName(_file)) != 0)
        return Console::error(QString("Cannot write %1: %2").arg(_file, qt_error_string()));
    file.setAutoRemove(false);
    // The file closes its own descriptor on return, perhaps before the thread has synced, hence
    // the duplicate.
    syncInBackground(dup(file.handle()));
}
