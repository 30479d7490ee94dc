#pragma once

#include "platform/time/routine.h"

#include <QString>

// Whether a track's picture address stands for a film poster (portrait) rather than a record cover (square).
bool isFilmPoster(const QString& posterUrl);

// Asks for the head of a track's picture and tells the game server when it is missing. "-1" is not checked.
Routine checkPoster(QString posterUrl, QString musicId);
