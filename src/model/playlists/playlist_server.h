#pragma once

#include "platform/data/json.h"

// Reads the server's list of playlists into the PlaylistManager.
class PlaylistServer {
public:
    // A payload without a list changes nothing.
    static void HandleResponse(const Json& payload);
};
