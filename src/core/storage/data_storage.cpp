/*
 * Keeps the device's values in two stores, chosen by key: strings under a credential name go to
 * the protected one, other values to the plain service. The typed getters and setters first turn
 * the key into its stored name with effectiveKey(), then reach the store, then log the result.
 */
#include "core/storage/data_storage.h"

#include "core/app/game_manager.h"
#include "core/log/log.h"
#include "core/storage/device_prefs_service.h"
#include "model/players/players_manager.h"

namespace {

constexpr auto logTag = "DataStorage";

// One backend serves all calls; it is built at the first of them.
IPlayerStateService& service() {
    static DevicePrefsService backend;
    return backend;
}

bool isCredential(const QString& key) {
    return key.startsWith("EmailKS_") || key.startsWith("Pass_");
}

// The underscore goes at the end, which leaves a credential prefix intact: without a known code,
// "Pass_x" becomes "Pass_x_" and still passes isCredential(). The answer can change between calls,
// once a player code becomes known.
QString effectiveKey(const QString& key, bool perAccount) {
    const auto* players = GameManager::playersManager;
    const bool codeKnown = players && players->moi && !players->moi->Code.isEmpty();
    return perAccount && !codeKnown ? key + '_' : key;
}

// A credential's template has no "{2}", which keeps its value out of the line.
void traceText(const char* operation, const QString& key, const QString& value) {
    Log::Info(logTag, isCredential(key) ? "{0} {1}" : "{0} {1}: \"{2}\"", operation, key, value);
}

} // namespace

void DataStorage::Init() {
    Log::Info(logTag, "Init DevicePrefsService");
}

QString DataStorage::GetString(const QString& key, const QString& fallback, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    // The protected store is asked first; when it has no such name, the plain service answers, or
    // else the fallback.
    const auto secret = isCredential(name) ? Stores::credentials().get(name) : std::nullopt;
    QString value = secret ? *secret : service().GetString(name, fallback);
    traceText("GetString", name, value);
    return value;
}

int DataStorage::GetInt(const QString& key, int fallback, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    const int value = service().GetInt(name, fallback);
    Log::Info(logTag, "GetInt {0}: {1}", name, value);
    return value;
}

float DataStorage::GetFloat(const QString& key, float fallback, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    const float value = service().GetFloat(name, fallback);
    Log::Info(logTag, "GetFloat {0}: {1}", name, QString::number(value));
    return value;
}

void DataStorage::SetString(const QString& key, const QString& value, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    if (isCredential(name)) {
        Stores::credentials().set(name, value);
        // Removes any plain copy, which GetString() would otherwise return once the protected
        // value is gone.
        service().DeleteKey(name);
    } else {
        service().SetString(name, value);
    }
    traceText("SetString", name, value);
}

void DataStorage::SetInt(const QString& key, int value, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    service().SetInt(name, value);
    Log::Info(logTag, "SetInt {0}: {1}", name, value);
}

void DataStorage::SetFloat(const QString& key, float value, bool perAccount) {
    const QString name = effectiveKey(key, perAccount);
    service().SetFloat(name, value);
    Log::Info(logTag, "SetFloat {0}: {1}", name, QString::number(value));
}

bool DataStorage::HasKey(const QString& key) {
    return service().HasKey(effectiveKey(key, true)) || service().HasKey(key) ||
           (isCredential(key) && Stores::credentials().has(key));
}

void DataStorage::DeleteKey(const QString& key) {
    Log::Info(logTag, "DeleteKey " + key);
    service().DeleteKey(key);
    // GetString() can find a credential in either store, so it has to leave both.
    if (isCredential(key))
        Stores::credentials().remove(key);
}

void DataStorage::DeleteAll() {
    Log::Info(logTag, "DeleteAll");
    service().DeleteAll();
    Stores::credentials().clear();
}
