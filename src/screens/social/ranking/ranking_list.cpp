/*
 * Shows one page of a ranking through a recycling list. show() stores the page and reloads the
 * view, which gets its rows filled by fillCell() as they are needed. A row may have served another
 * player before, so fillCell() sets every part again. _avatars remembers which image stands for
 * which player, so that a picture announced later lands in the right row.
 */
#include "screens/social/ranking/ranking_list.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "model/shared_sprite.h"
#include "platform/scene/objects.h"
#include "screens/social/ranking/classement_panel_system.h"
#include "screens/social/ranking/ranking_rules.h"

namespace {

constexpr float ScrollDelay = 0.1F;
constexpr int RowsAboveMine = 2;

// A progression outside these three values, 0 for one, gives an empty sprite, and showStanding()
// then hides the arrow.
Sprite arrowOf(const Player& player) {
    switch (player.Progression) {
    case -1:
        return sharedSprite(&ResourcesManager::LowRanking);
    case 1:
        return sharedSprite(&ResourcesManager::UpRanking);
    case 2:
        return sharedSprite(&ResourcesManager::EqualRanking);
    default:
        return {};
    }
}

} // namespace

void RankingList::onEnable() {
    listen(GameManager::playersManager->OnAvatarChanged, [this](const PlayerPtr& player) {
        if (Image* image = _avatars.value(player.get()); image && player->getAvatarSprite())
            image->setSprite(player->getAvatarSprite());
    });
}

void RankingList::show(const PlayerList& players, bool atMyRow) {
    _avatars.clear();
    // A negative page size counts as zero and gives an empty list.
    _players = players.mid(0, std::max(0, Settings::Classement::nbJoueursPerPage));
    scrollViewPanelJoueur->reload(this);
    // A scroll still pending from an earlier show() would otherwise move the new list.
    cancelInvoke("scrollTop");
    if (atMyRow)
        invoke("scrollTop", ScrollDelay, [this] { scrollToMyRow(); });
}

void RankingList::scrollToMyRow() {
    const auto mine = std::ranges::find_if(_players, isMe);
    const int index = int(mine - _players.begin());
    const double rowsInSight = scrollViewPanelJoueur->height() / playerPanelHeight;
    // With 8 rows in sight, index 6 stays put (7 > 7 fails), while index 7 scrolls to cell 5.
    if (mine != _players.end() && index + 1 > rowsInSight - 1)
        Q_EMIT scrollViewPanelJoueur->scrollToCell(std::max(0, index - RowsAboveMine));
}

void RankingList::fillCell(QQuickItem* view, int index) {
    const PlayerPtr player = _players.at(index);
    const bool mine = isMe(player);
    const bool playable = canBeChallenged(player);
    const Sprite mark = mine ? Sprite() : Sprite::icon(playable ? "play_circle" : "hourglass_empty");

    auto* row = getComponent<ClassementPanelBehaviour>(view);
    row->showStanding(player, arrowOf(*player), mark, playable ? playColor : alreadyChallengedColor);
    row->setMine(mine);
    row->avatarDetail->setVisible(!mine);
    row->button->setAction(this, [this, player] { OnRowTapped.raise(player); });

    // The row may have shown somebody else, whose picture is still to come.
    _avatars.removeIf([row](const auto& entry) { return entry.value() == row->avatarIcon; });
    _avatars.insert(player.get(), row->avatarIcon);
    row->avatarIcon->setSprite(avatarOf(player));
}
