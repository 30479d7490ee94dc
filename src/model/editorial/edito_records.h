#pragma once

#include "model/catalogue/movie_link.h"

// Each CreateFromJSON gives nothing for a value that is no object, and leaves empty a field that the object lacks.

// One news item.
struct EventInfo {
    QString title;
    QString text;
    QString url_poster;
    QString link_text;
    QString link_url;
    QString country_code;

    static std::optional<EventInfo> CreateFromJSON(const Json& object);
    QString ToString() const;
};

// One featured soundtrack.
struct OSTInfo {
    QString title;
    QString text;
    QString playlist;
    QString url_poster;
    QString url_store;
    QString link_text;
    QString link_url;

    static std::optional<OSTInfo> CreateFromJSON(const Json& object);
    QString ToString() const;
};

// One row of the chart of the most liked tracks.
struct TopLikeInfo {
    QString rankNumber;
    // "UP", "LOW" or "EQUAL".
    QString stateRanking;
    QString title;
    QString track;
    QString id_musique;
    std::optional<QList<Lien>> links;

    static std::optional<TopLikeInfo> CreateFromJSON(const Json& object);
    void addLien(const QString& fournisseur, const QString& type);
    QString ToString() const;
};
