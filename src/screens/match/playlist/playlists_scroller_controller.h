/*
 * Stands between the playlist choice and the recycling list. SetPlaylists() stores the data and
 * triggers a reload, and the list then asks back through the DataSource methods for count, size,
 * template and content.
 */
#pragma once

#include "model/records.h"
#include "platform/scene/objects.h"
#include "platform/ui/recycling_list.h"
#include "screens/match/playlist/playlist_cell_view.h"

// Feeds a recycling list with playlists.
class PlaylistsScrollerController : public Component, public RecyclingList::DataSource {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RecyclingList, scroller)
    SCENE_REF(QQmlComponent, prefab)

public:
    void SetPlaylists(const QList<PlaylistPtr>& playlists) {
        // Stored before the reload, which reads it through this object. Later changes to the
        // caller's list show after another call only.
        _data = playlists;
        scroller->reload(this);
    }

    int cellCount() const override { return int(_data.size()); }
    double cellSize(int /*index*/) const override { return 82; }
    QQmlComponent* cellTemplate() const override { return prefab; }
    void fillCell(QQuickItem* view, int index) override {
        // value() gives a null playlist for an index out of range, and the cell is then left
        // untouched.
        if (const PlaylistPtr playlist = _data.value(index))
            getComponent<PlaylistCellView>(view)->SetData(playlist);
    }

private:
    QList<PlaylistPtr> _data;
};
