#pragma once

#include "platform/data/resources.h"
#include "platform/data/yaml.h"

// Gives a settings asset its instance(). T supplies `assetName` and `static std::optional<T> read(const Json&)`.
template <class T>
class ScriptableSingleton {
public:
    // Null when the asset is missing or unreadable; the next call tries again.
    static const T* instance() {
        static std::optional<T> cached;
        if (!cached)
            if (const auto text = Resources::text(T::assetName))
                if (const auto asset = parseYaml(*text))
                    cached = T::read(*asset);
        return cached ? &*cached : nullptr;
    }
};
