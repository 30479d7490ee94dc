#pragma once

#include "platform/scene/objects.h"
#include "screens/match/rows/avatar_registry.h"
#include "screens/match/rows/player_row_behaviour.h"

// The base of the static row builders. `Row` is the PlayerRowBehaviour of the template, `Skins` the screen's skin set.
template <class Row, class Skins>
class RowSystem {
public:
    // When the screen becomes active.
    static void Initialize(Skins* skins) { _skins = skins; }
    // Before a rebuild and when the screen becomes inactive. The screen destroys the rows itself.
    static void Reset() { _avatars.clear(); }

protected:
    // A new last row under `parent`, which follows the player's avatar.
    static Row* createRow(QQmlComponent* prefab, QQuickItem* parent, const PlayerPtr& player) {
        Row* row = instantiate<Row>(prefab, parent);
        _avatars.show(player, row->avatarIcon);
        return row;
    }

    static inline QPointer<Skins> _skins;

private:
    static inline AvatarRegistry _avatars;
};
