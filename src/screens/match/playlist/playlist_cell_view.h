#pragma once

#include "model/experience/symbol_row.h"
#include "model/records.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// One playlist of the list. The list reuses a cell as it scrolls, so SetData() sets every part of it.
class PlaylistCellView : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, mainButton)
    SCENE_REF(Button, heartButton)
    SCENE_REF(Image, iconImage)
    SCENE_REF(Label, titleText)
    SCENE_REF(SymbolRow, symbols)
    SCENE_REF(QQuickItem, pricePanel)
    SCENE_REF(Label, priceText)
    SCENE_REF(QQuickItem, comingPanel)
    VIEW_PROPERTY(bool, liked, setLiked, false)
    VIEW_PROPERTY(bool, lastPlayed, setLastPlayed, false)

public:
    static inline Event<PlaylistPtr> OnMainButtonPressed;
    // With the way to show the new state on the heart.
    static inline Event<PlaylistPtr, std::function<void(bool)>> OnFavoriteButtonPressed;

    void SetData(const PlaylistPtr& playlist);
    // Both hand over a copy, since a listener may fill this cell again.
    Q_INVOKABLE void SelectPlaylist() { OnMainButtonPressed.raise(PlaylistPtr(_playlist)); }
    Q_INVOKABLE void LikePlaylist() {
        OnFavoriteButtonPressed.raise(PlaylistPtr(_playlist), [this](bool like) { setLiked(like); });
    }

private:
    PlaylistPtr _playlist;
};
