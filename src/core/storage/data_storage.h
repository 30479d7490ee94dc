#pragma once

#include <QString>

// The only way to keep values on the device. Keys starting with "EmailKS_" or "Pass_" live in the protected store.
// A per-account key is stored under its plain name while a player code is known, and with "_" appended otherwise.
class DataStorage {
public:
    static void Init();

    static QString GetString(const QString& key, const QString& fallback = {}, bool perAccount = false);
    static int GetInt(const QString& key, int fallback = 0, bool perAccount = false);
    static float GetFloat(const QString& key, float fallback = 0, bool perAccount = false);

    static void SetString(const QString& key, const QString& value, bool perAccount = false);
    static void SetInt(const QString& key, int value, bool perAccount = false);
    static void SetFloat(const QString& key, float value, bool perAccount = false);

    // Looks at the key and at its per-account form.
    static bool HasKey(const QString& key);
    // Deletes the key itself, never its per-account form.
    static void DeleteKey(const QString& key);
    static void DeleteAll();
};
