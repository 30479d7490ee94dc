#pragma once

#include "platform/store/credential_store.h"

// The application's two stores.
class Stores {
public:
    // With a folder, everything stays in it; without one, in the user's data folder and the keyring.
    static void open(const QString& dataDir);

    static KeyValueStore& plain();
    static CredentialStore& credentials();
};
