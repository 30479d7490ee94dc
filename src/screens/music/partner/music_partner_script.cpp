/*
 * Walks the player through the streaming partner's sign-in. The page stays behind the loader until
 * the web view is shown or hidden; hiding it then decides which result panel appears. Leaving is a
 * second exchange: the server is asked for the account's state, and the scene changes only once
 * the answer has come. An error popup that opens meanwhile calls off the departure.
 */
#include "screens/music/partner/music_partner_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/log/log.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "model/catalogue/movie_music_manager.h"
#include "net/connexions.h"
#include "net/typed/streaming_requests.h"

#include <QMetaEnum>

namespace {

constexpr auto Tag = "MovieMusic";
using HideType = DeezerWebViewScript::HideType;

} // namespace

void MusicPartnerScript::onEnable() {
    _hideRequested = false;
    listen(DeezerWebViewScript::OnLoad, &MusicPartnerScript::onLoad);
    listen(DeezerWebViewScript::OnShow, [this] {
        Log::Info(Tag, "WebView shown.");
        setWaiting(false);
    });
    listen(DeezerWebViewScript::OnHide, &MusicPartnerScript::onHide);
    listen(ErrorManager::OnOpen, &MusicPartnerScript::stay);
}

void MusicPartnerScript::start() {
    responseSuccessPanel->setVisible(false);
    responseErrorPanel->setVisible(false);
    setWaiting(true);
}

void MusicPartnerScript::setWaiting(bool waiting) {
    globalPanel->setVisible(!waiting);
    waiting ? LoaderManager::Play() : LoaderManager::Stop();
}

void MusicPartnerScript::onLoad() {
    // Reading the flag also clears it, so a hide cancels one late load and the next load opens the
    // page as usual.
    if (std::exchange(_hideRequested, false))
        return;
    Log::Info(Tag, "WebView loaded.");
    deezerWebViewScript->Open();
}

void MusicPartnerScript::onHide(HideType type) {
    Log::Info(Tag, "WebView hidden: {0}", QMetaEnum::fromType<HideType>().valueToKey(int(type)));
    _hideRequested = true;
    responseSuccessPanel->setVisible(type == HideType::Success);
    responseErrorPanel->setVisible(type == HideType::Error);
    setWaiting(false);
    if (type == HideType::ApplicationPause)
        Open();
}

void MusicPartnerScript::Open() {
    Scenes::Load("MusicPartner", true);
}

void MusicPartnerScript::GoBack() {
    if (std::exchange(_leaving, true))
        return;
    const auto request = Connexions::GetServerRequest<ServerRequestDeezerConnected>();
    // Subscribed before the request goes out, and kept so that stay() can drop the answer.
    _awaited = listenOnce(request->OnServerResponseReceived, &MusicPartnerScript::onAccountState);
    GameManager::cnx->SendRequest(request);
    setWaiting(true);
}

void MusicPartnerScript::stay() {
    // Without this reset, GoBack() would ignore every later press.
    _leaving = false;
    _awaited.cancel();
    setWaiting(false);
}

void MusicPartnerScript::onAccountState(int code) {
    if (code != 0)
        return GameManager::instance()->OpenErrorPopup(code);

    // A pause reloads this screen, which is then its own previous scene: the history still knows the way back.
    const QStringList& history = Scenes::history();
    // The last entry but one: with "Music", "MusicPartner" it is index 0, "Music". A shorter
    // history gives an empty string, which matches neither origin.
    const QString origin = history.value(history.size() - 2);
    const bool fromResults = origin == "GameQuizResults";
    if (fromResults || origin == "Music")
        MovieMusicManager::forceLike = MovieMusicManager::deezerAuthenticated() ? LikeType::Like : LikeType::None;
    if (!fromResults)
        return Scenes::GoBack();
    // The results scene is returned to only after this request has been answered.
    _awaited = listenOnce(GameManager::cnx->OnCnxResultatPartie, [] { Scenes::GoBack(); });
    GameManager::cnx->CnxResultatPartie();
}
