/*
 * Shows whether a streaming service is linked and lets one button link or unlink it. The state is
 * read again from MovieMusicManager at each service change and each error popup, and Click() acts
 * on the last state read.
 */
#include "screens/music/partner/streaming_button_script.h"

#include "core/app/game_manager.h"
#include "core/ui/popup/error_manager.h"
#include "net/connexions.h"
#include "net/typed/streaming_requests.h"
#include "screens/music/track/service_log.h"

void StreamingButtonScript::awake() {
    object()->setVisible(MovieMusicManager::deezerServiceEnabled());
}

void StreamingButtonScript::onEnable() {
    listen(MovieMusicManager::OnMusicServiceChanged, &StreamingButtonScript::refresh);
    listen(ErrorManager::OnOpen, &StreamingButtonScript::refresh);
    refresh();
}

void StreamingButtonScript::refresh() {
    logMusicService("Deezer activé : ");
    _isStreaming = MovieMusicManager::musicService() != MusicServiceType::None;
    show(_isStreaming, true);
}

void StreamingButtonScript::show(bool linked, bool usable) {
    on->setVisible(linked);
    off->setVisible(!linked);
    streamingButton->setInteractable(usable);
}

void StreamingButtonScript::Click() {
    if (!_isStreaming)
        return MovieMusicManager::OpenDeezerAuth();

    // Shows the account as unlinked before the server has answered, and blocks a second press.
    // refresh() makes the button usable again and, if the service is still linked, brings the
    // linked mark back.
    show(false, false);
    const auto unlink = Connexions::GetServerRequest<ServerRequestDeezerDesynchronise>();
    listenOnce(unlink->OnServerResponseReceived, [](int code) {
        if (code != 0)
            GameManager::instance()->OpenErrorPopup(code, true);
    });
    GameManager::cnx->SendRequest(unlink);
}
