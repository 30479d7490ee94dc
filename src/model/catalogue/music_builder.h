#pragma once

#include "model/catalogue/music.h"

// Builds or updates a track and its film in the catalogue from one of the server's track records.
class MusicBuilder {
public:
    // Null, with the catalogue untouched, when the record is incomplete.
    static MusicPtr CreateFromJSON(const Json& record, bool forceLike = false);
};
