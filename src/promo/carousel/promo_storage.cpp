/*
 * Counts how often each promo was seen or clicked on each day, in one stored JSON record. The
 * levels are type, banner id and UTC day, then the count. Save adds one, and GetAndDelete hands
 * over one type's counts and empties them.
 */
#include "promo/carousel/promo_storage.h"

#include "core/app/game_manager.h"
#include "core/storage/data_storage.h"
#include "net/connexions.h"
#include "platform/time/clock.h"

namespace {

constexpr auto Key = "Promo";

const char* nameOf(StorageType type) {
    return type == StorageType::Seen ? "Seen" : "Clicked";
}

// Missing or unreadable data starts again with empty counters.
Json read() {
    const auto stored = parseJson(DataStorage::GetString(Key, {}, true));
    return stored && stored->is_object() ? *stored : Json{{"Seen", Json::object()}, {"Clicked", Json::object()}};
}

void write(const Json& counters) {
    DataStorage::SetString(Key, writeJson(counters), true);
}

// The object under a key; whatever else stood there is damage, and goes.
Json& objectAt(Json& parent, const std::string& key) {
    Json& child = parent[key];
    if (!child.is_object())
        child = Json::object();
    return child;
}

} // namespace

void PromoStorage::Save(StorageType type, const QString& id, bool send) {
    Json counters = read();
    Json& days = objectAt(objectAt(counters, nameOf(type)), id.toStdString());
    Json& count = days[Clock::utcNow().date().toString(Qt::ISODate).toStdString()];
    // A new day's entry is null and reads as 0, so its first count is 1.
    count = qint64(intOf(count).value_or(0)) + 1;
    // Stored before the connection is asked for, so that this count is already there to be taken.
    write(counters);
    if (send)
        GameManager::cnx->CnxPromos();
}

std::optional<Json> PromoStorage::GetAndDelete(StorageType type) {
    Json counters = read();
    const Json taken = std::exchange(objectAt(counters, nameOf(type)), Json::object());
    if (taken.empty())
        return std::nullopt;
    // The other type's counts are written back unchanged. From here the caller holds the only copy
    // of those taken.
    write(counters);
    return Json{{"tab_promos", taken}};
}
