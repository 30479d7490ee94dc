#pragma once

#include "model/experience/symbol_row.h"
#include "platform/scene/component.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

#include <QQmlComponent>

struct OpponentAffinityInfo;

// One of the duel's two players.
class DuellistBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Image, flag)
    SCENE_REF(Image, avatar)
    SCENE_REF(Label, playerName)
};

// One playlist of the duel, with each player's experience of it.
class AffinityPlaylistBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button)
    SCENE_REF(Image, playlistIcon)
    SCENE_REF(Label, playlistTitle)
    SCENE_REF(SymbolRow, opponentSymbols)
    SCENE_REF(SymbolRow, mySymbols)
};

// The affinity duel: MatchManager's player and me side by side. A tap on a playlist challenges him on it.
class AffinityPlayersScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, mainPanel)
    SCENE_REF(QQuickItem, backgroundPanel)
    SCENE_REF(QQuickItem, playlistsParent)
    SCENE_REF(QQmlComponent, affinityPlaylistPanel)
    SCENE_REF(Label, compatibilityText)
    SCENE_REF(DuellistBehaviour, joueurGauche)
    SCENE_REF(DuellistBehaviour, joueurDroit)
    SCENE_REF(Button, avatarDetail)
    // From 0 to 1.
    VIEW_PROPERTY(double, compatibility, setCompatibility, 0)

public:
    void SelectPlaylist(const PlaylistPtr& playlist);
    Q_INVOKABLE void JouerAvecCettePlaylist();
    Q_INVOKABLE void JouerAvecCeJoueur();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void RetourAffinite();

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override { _avatars.clear(); }

private:
    void CnxAffinites(int code);
    void drawDuel(const std::optional<OpponentAffinityInfo>& affinity);
    void drawPlayer(const DuellistBehaviour& block, const PlayerPtr& shown);
    void addPlaylist(const PlaylistPtr& playlist, int opponentXp);
    void GetDefi(int code);

    PlaylistPtr currentPlaylist;
    PlayerPtr player;
    AvatarRegistry _avatars;
    Subscription _challenge;
};
