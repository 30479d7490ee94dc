#pragma once

#include "model/catalogue/catalogue_types.h"
#include "platform/data/json.h"

#include <QMap>

// A link as the server words it, not yet checked: provider and link type are decimal texts.
struct Lien {
    QString url;
    QString fournisseur;
    QString type;

    bool operator==(const Lien&) const = default;
};

// One store or streaming link of a film.
struct MovieLink {
    ProviderType provider = ProviderType::None;
    LinkType type = LinkType::Music;

    // Nothing for a provider that the settings don't allow, or an unknown provider or type.
    static std::optional<MovieLink> CreateFromJSON(const Json& link);
    static std::optional<MovieLink> CreateFromJSON(const Lien& link);

    // Orders links by provider, then music before video.
    int key() const { return 10 * int(provider) + int(type); }
    QString ToString() const;

    bool operator==(const MovieLink&) const = default;
};

// By MovieLink::key().
using MovieLinks = QMap<int, MovieLink>;
