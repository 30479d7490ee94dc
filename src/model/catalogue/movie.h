#pragma once

#include "model/catalogue/movie_link.h"
#include "model/records.h"

#include <QStringList>

// One film or series of the catalogue.
class Movie {
public:
    QString id;
    QString title;
    MovieLinks links;

    // The details, once `complete`.
    bool complete = false;
    QString year;
    QString copyright;
    QString alaffiche;
    QStringList directors;
    QStringList actors;
    QStringList singers;
    QStringList composers;

    Movie(QString movieId, QString movieTitle, MovieLinks movieLinks);

    void AddDetailFromJSON(const Json& detail);
};
