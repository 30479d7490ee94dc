/*
 * Answers a tap on an avatar with a change of scene or an enlarged picture. enlarge() shows a
 * loaded picture at once or waits for the player's event, and show() stops the loader that bind()
 * started.
 */
#include "screens/match/widgets/show_avatar_manager.h"

#include "core/app/game_manager.h"
#include "core/ui/loader/loader_manager.h"
#include "model/match/match_manager.h"
#include "model/players/player.h"
#include "net/connexions.h"

void ShowAvatarManager::Open(const PlayerPtr& player, bool openAffinity) {
    if (openAffinity) {
        MatchManager::instance()->player = player;
        GameManager::instance()->goToScene("AffinityPlayers");
    } else if (ShowAvatarManager* zoom = instance()) {
        zoom->enlarge(player);
    }
}

void ShowAvatarManager::bind(Button* button, const PlayerPtr& player, bool openAffinity) {
    button->setAction(button, [player, openAffinity] {
        LoaderManager::Play();
        Open(player, openAffinity);
    });
}

void ShowAvatarManager::start() {
    // Taken before Close(), which puts this sprite back into the image.
    _defaultSprite = avatarImage->sprite();
    Close();
}

void ShowAvatarManager::enlarge(const PlayerPtr& player) {
    _player = player;
    // Otherwise a picture still awaited for the former player would call show() when `_player` is
    // already the new one.
    _download.cancel();
    if (player->bigAvatarLoaded)
        return show();
    // Subscribed before the request, so that even an immediate answer is heard.
    _download = listenOnce(player->OnBigAvatarReceived, &ShowAvatarManager::show);
    player->getBigAvatar();
}

void ShowAvatarManager::show() {
    LoaderManager::Stop();
    avatarImage->setSprite(_player->bigAvatarSprite());
    canvas->setVisible(true);
    GameManager::cnx->CnxLoupeAvatar(_player->Code);
}

void ShowAvatarManager::Close() {
    avatarImage->setSprite(_defaultSprite);
    canvas->setVisible(false);
}
