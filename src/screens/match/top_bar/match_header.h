#pragma once

#include "screens/match/top_bar/top_bar_panel_behaviour.h"

enum class MatchOutcome { Draw, Lost, Won };

MatchOutcome outcomeOf(const Defi& defi);
// The match that the results, end and week screens are about: the previous one when it had not been seen yet.
DefiPtr matchShown();
// A match may be on a playlist that the list no longer holds; it is then shown without one.
void showPlaylist(const PlaylistPtr& playlist, Image* icon, Label* title);

// Who plays, as every screen of a match shows it: the opponent on the left and me on the right, or me alone.
class MatchHeader : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(TopBarPanelBehaviour, leftPlayer)
    SCENE_REF(TopBarPanelBehaviour, rightPlayer)
    SCENE_OPTIONAL_REF(Image, playlistIcon)
    SCENE_OPTIONAL_REF(Label, playlistTitle)
    VIEW_PROPERTY(bool, solo, setSolo, false)

public:
    void showPlayers(const Defi& defi, bool alone, bool previousMatch = false);
    void showPlaylist(const PlaylistPtr& playlist) { ::showPlaylist(playlist, playlistIcon, playlistTitle); }
    // The winner's score turns green and the loser's red.
    void showOutcome(MatchOutcome outcome);
};
