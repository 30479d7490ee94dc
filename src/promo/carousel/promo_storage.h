#pragma once

#include "platform/data/json.h"

enum class StorageType { Seen, Clicked };

// How often each of the server's banners was seen and clicked, by UTC day, until a post takes the counts along.
class PromoStorage {
public:
    // Adds one for today; `send` posts the counters at once.
    static void Save(StorageType type, const QString& id, bool send);
    // Removes the counters of one kind and gives them as the server wants them.
    static std::optional<Json> GetAndDelete(StorageType type);
};
