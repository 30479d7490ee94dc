#pragma once

#include "platform/store/key_value_store.h"

#include <QMap>

// Secret texts. They go to the system keyring when it is wanted and answers, else to an owner-only file.
class CredentialStore {
public:
    CredentialStore(const QString& file, bool useKeyring);

    bool has(const QString& key) const;
    std::optional<QString> get(const QString& key) const;
    void set(const QString& key, const QString& value);
    void remove(const QString& key);
    void clear();

private:
    void saveToKeyring();

    KeyValueStore _file;
    // What the keyring holds, as one entry; nothing when the keyring is not in use.
    std::optional<Json> _keyring;
};
