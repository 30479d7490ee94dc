/*
 * Derives the look of a reused list cell from one playlist, choosing between playable, priced and
 * coming.
 */
#include "screens/match/playlist/playlist_cell_view.h"

#include "model/experience/experience_manager.h"
#include "model/playlists/playlist_manager.h"

void PlaylistCellView::SetData(const PlaylistPtr& playlist) {
    _playlist = playlist;
    const bool coming = playlist->status == StatusType::Coming;
    // The three states exclude one another, with coming first: a coming playlist with a price of 3
    // shows the coming panel and no price.
    const bool priced = !coming && playlist->price > 0;
    const bool playable = !coming && !priced;
    const auto mine = PlaylistManager::instance()->GetUserInfo(playlist->code).value_or(UserPlaylistInfo());

    iconImage->setSprite(playlist->icon());
    titleText->setText(playlist->title.toUpper());
    mainButton->setText(playlist->title);
    mainButton->setInteractable(playable);
    comingPanel->setVisible(coming);
    pricePanel->setVisible(priced);
    priceText->setText(QString::number(playlist->price));
    heartButton->setVisible(playable);
    symbols->setVisible(playable);
    setLiked(mine.like);
    setLastPlayed(playable && playlist->isLastPlayed());
    // The symbol row is hidden in the other states, so its old content does no harm there.
    if (playable)
        ExperienceManager::instance()->SetSymbols(mine.xp, symbols, true);
}
