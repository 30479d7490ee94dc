#pragma once

#include "model/records.h"

// The order of the playlist choice: the last one played, the showcases, those pushed to new players, the ordinary
// ones with each family kept together, the coming ones, the rest.
class PlaylistSorter {
public:
    static QList<PlaylistPtr> SortPlaylists(const QList<PlaylistPtr>& playlists);
};
