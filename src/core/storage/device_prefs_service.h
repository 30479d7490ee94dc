/*
 * Implements the value store by passing each call on to Stores::plain(), with key, value and
 * fallback unchanged. The class has no fields, so it caches nothing and needs no set-up before the
 * first call.
 */
#pragma once

#include "core/storage/player_state_service.h"
#include "platform/store/stores.h"

// The device's plain store.
class DevicePrefsService : public IPlayerStateService {
public:
    bool HasKey(const QString& key) const override { return Stores::plain().has(key); }
    // Leaves the protected store alone; DataStorage::DeleteAll() clears that one itself.
    void DeleteAll() override { Stores::plain().clear(); }
    void DeleteKey(const QString& key) override { Stores::plain().remove(key); }

    int GetInt(const QString& key, int fallback) const override { return Stores::plain().getInt(key, fallback); }
    float GetFloat(const QString& key, float fallback) const override {
        return Stores::plain().getFloat(key, fallback);
    }
    // DataStorage asks here for a credential when the protected store holds none.
    QString GetString(const QString& key, const QString& fallback) const override {
        return Stores::plain().getString(key, fallback);
    }

    void SetInt(const QString& key, int value) override { Stores::plain().setInt(key, value); }
    void SetFloat(const QString& key, float value) override { Stores::plain().setFloat(key, value); }
    void SetString(const QString& key, const QString& value) override { Stores::plain().setString(key, value); }
};
