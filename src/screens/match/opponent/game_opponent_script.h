/*
 * Declares the opponent step of a new match as a component that the scene drives. Taps enter
 * through the invokable methods, while the private methods that take an int code have the shape of
 * answers to requests. Between those calls the component keeps two things of its own, the avatar
 * registry and the flag for a waiting ghost challenge; its other fields are references into the
 * scene.
 */
#pragma once

#include "model/match/match_manager.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "screens/match/rows/avatar_registry.h"

// The first step of a new match: whom to play. With the playlist known already, it creates the challenge itself.
class GameOpponentScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, darkPanel)
    SCENE_REF(QQuickItem, globalPanel)
    SCENE_REF(QQuickItem, playlistPanel)
    SCENE_REF(Image, playlistIcon)
    SCENE_REF(Label, playlistName)
    SCENE_REF(QQuickItem, soloPanel)
    SCENE_REF(Image, soloAvatarImage)
    SCENE_REF(QQuickItem, soloOngoingPanel)
    SCENE_REF(QQuickItem, soloFreePanel)
    SCENE_REF(Label, soloFreeText)
    SCENE_REF(QQuickItem, soloGoldPanel)
    SCENE_REF(Label, soloGoldText)
    SCENE_REF(QQuickItem, affinityPanel)
    SCENE_REF(QQuickItem, recentPanel)
    SCENE_REF(QQuickItem, tutoPlaylistPanel)
    SCENE_REF(QQuickItem, tutoSoloPanel)
    SCENE_REF(QQuickItem, tutoAffinityPanel)
    SCENE_REF(QQuickItem, tutoRecentPanel)

public:
    Q_INVOKABLE void ChooseSolo();
    Q_INVOKABLE void ChooseRandom();
    Q_INVOKABLE void ChooseFriends();
    Q_INVOKABLE void ChooseAffinity();
    Q_INVOKABLE void ChooseRecents();
    Q_INVOKABLE void GoBack();

protected:
    void onEnable() override;
    void start() override;
    // Runs at each disable and not just at the end of the component's life, so avatars must be
    // registered again after a later enable.
    void onDisable() override { _avatars.clear(); }

private:
    void showChoices();
    void showSoloOffer();
    void runPreselectedChoice();
    void startSolo();
    void goOnToPlaylist();
    void uncoverSoon();
    void onConnexionManuelle(int code);
    void onFriendsNbMessGetted(int code);
    void GetAffinity(int code);
    void GetRecents(int code);
    void GetGhostMatch(int code);
    void CreateDefi();
    void GetDefi(int code);

    // Holds nothing while the component is disabled, so no code may count on an avatar registered
    // before that.
    AvatarRegistry _avatars;
    // The solo choice answers a ghost challenge that is waiting.
    bool hasSoloPredefi = false;
};
