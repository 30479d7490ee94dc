/*
 * Starts matches and handles the server's reply to each start. The two PlayAction() overloads
 * store the opponent and playlist in the singleton, then answer a lobby entry or create a new
 * challenge. Success leads to LaunchMatch(); unavailable music opens a popup whose choices both go
 * through cancelMatchThen(), to retry or to return to the lobby. The handlers are static and run
 * later, so they read the stored state through instance(). Solo matches are paid for separately,
 * by SoloGoldAction() and then CreateSoloMatch().
 */
#include "model/match/match_manager.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/storage/data_storage.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/defi.h"
#include "model/match/pre_defi.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"

namespace {

constexpr int musicUnavailable = 46;
constexpr auto freeSoloMatchesKey = "SoloMatchesOffered";

bool hasPlayableExcerpts(const Defi& defi) {
    // Addresses matter only when streaming. One question without an address is enough to fail.
    return !Settings::Audio::streaming() || std::ranges::none_of(defi.Questions, [](const QuestionPtr& question) {
        return question->musicUrl.isEmpty();
    });
}

} // namespace

MatchManager* MatchManager::instance() {
    static MatchManager manager;
    return &manager;
}

// A request that fails on the way raises no event of its own. Its handler must not linger and take another's answer,
// but an error that another request meets leaves it waiting for its own.
Owner MatchManager::nextRequest(const QString& label) {
    // One lifetime shared by all callers, so registering a new request drops the handler of the
    // one before.
    static Lifetime request;
    request.endLifetime();
    // The last post number is read now, so this has to be called before the request is sent. If it
    // is 7, a failure of post 7 is ignored even under the same label, while one of post 8 ends the
    // wait.
    GameManager::cnx->OnPostFailed.add(
        request, [label, sentBefore = GameManager::cnx->lastPost()](const QString& failed, int post) {
            if (failed == label && post > sentBefore)
                request.endLifetime();
        });
    return request;
}

void MatchManager::PlayAction(const PreDefiPtr& entry) {
    LoaderManager::Play();
    // Stored first, because a retry or a cancellation after the reply reads both.
    instance()->playlist = entry->LaPlaylist;
    instance()->player = entry->Adversaire;
    GameManager::cnx->OnCnxRepondreDefi.once(nextRequest("CnxRepondre"), onClickPlay);
    entry->Jouer();
}

void MatchManager::onClickPlay(int code) {
    LoaderManager::Stop();
    if (code == 0) {
        LaunchMatch();
    } else if (code == musicUnavailable) {
        handleMusicUnavailableCountryError();
    } else {
        if (Scenes::activeSceneName() == "Lobby")
            GameManager::cnx->CnxLobby();
        GameManager::instance()->OpenErrorPopup(code);
    }
}

void MatchManager::PlayAction(const PlayerPtr& opponent, bool saved) {
    MatchManager& match = *instance();
    match.player = opponent;
    LoaderManager::Play();
    if (saved)
        match.creationType = CreationType::Recovery;

    // A playlist saved with the opponent takes precedence over the one chosen before. Without an
    // opponent there is none to look up.
    if (const PlaylistPtr savedPlaylist = opponent ? opponent->PlaylistSauvegardee() : nullptr) {
        match.playlist = savedPlaylist;
    } else {
        match.NouvelleCreationDefi = true;
        // A playlist left from earlier isn't enough: the flag must say it was chosen before the
        // player. Otherwise the player goes to choose one and no request is sent yet.
        if (!match.playlistBeforePlayer || !match.playlist) {
            GameManager::instance()->goToScene("GameChoice");
            return;
        }
    }
    GameManager::cnx->OnCnxNouveauDefi.once(nextRequest("CnxNouveauDefi"), getDefi);
    GameManager::playersManager->NouveauDefi(match.playlist->code, match.player, false);
}

void MatchManager::getDefi(int code) {
    LoaderManager::Stop();
    if (code == 0) {
        Player::Delete(instance()->player);
        LaunchMatch();
    } else if (code == musicUnavailable) {
        handleMusicUnavailableCountryError();
    } else {
        GameManager::instance()->OpenErrorPopup(code);
    }
}

void MatchManager::LaunchMatch() {
    const DefiPtr previous = GameManager::playersManager->DefiPrecedent;
    // The previous challenge's results come first, unless its id is already in defiIdList or one
    // of its excerpts can't be played.
    if (previous && !instance()->defiIdList.contains(previous->IdDefi) && hasPlayableExcerpts(*previous)) {
        instance()->previousResults = true;
        GameManager::instance()->goToScene("GameQuizResults");
    } else {
        GameManager::instance()->goToScene("GameLoading");
    }
}

void MatchManager::handleMusicUnavailableCountryError() {
    // Both choices cancel the challenge before going on, the first to retry it and the second to
    // leave for the lobby.
    PopupManager::instance->Open(translate("Error"), translate("ErrorLoadMusic") + '\n' + translate("DefiStreamingNA"),
                                 sharedSprite(&ResourcesManager::warningIcon),
                                 {.action = [] { cancelMatchThen(retryMatch); }}, std::nullopt,
                                 [] { cancelMatchThen(abortMatch); });
}

void MatchManager::cancelMatchThen(const Action& next) {
    LoaderManager::Play();
    // Against a random opponent the server has named nobody yet, so there is nothing to cancel.
    if (!instance()->player) {
        next();
        return;
    }
    // The reply to the cancellation comes through the lobby event, while a failed post is
    // recognised by the label CnxActionDefi. The step to follow is captured by value, as the
    // handler runs after this method has returned. On an error code that step is skipped.
    GameManager::cnx->OnCnxLobby.once(nextRequest("CnxActionDefi"), [next](int code) {
        if (code == 0) {
            next();
            return;
        }
        LoaderManager::Stop();
        GameManager::instance()->OpenErrorPopup(code);
    });
    GameManager::cnx->CnxActionDefi(instance()->player->Code, Connexions::CNX_ACTION_DEFI_ANNULER);
}

void MatchManager::retryMatch() {
    // A lobby entry may be on a playlist that the list no longer holds.
    if (!instance()->playlist) {
        abortMatch();
        return;
    }
    LoaderManager::Play();
    // The same handler as for the first attempt, so music that is unavailable again brings the
    // popup back.
    GameManager::cnx->OnCnxNouveauDefi.once(nextRequest("CnxNouveauDefi"), getDefi);
    GameManager::cnx->CnxNouveauDefi(instance()->playlist->code, instance()->player, false, true);
}

void MatchManager::abortMatch() {
    LoaderManager::Play();
    Scenes::Load("Lobby", true);
}

int MatchManager::freeSoloMatches() {
    // Until a count is stored, the configured number of offered matches applies.
    return DataStorage::GetInt(freeSoloMatchesKey, Settings::Solo::matchesOffered, true);
}

void MatchManager::SoloGoldAction(const Action& callback) {
    const bool mustPay = freeSoloMatches() <= 0;
    // Remembers for CreateSoloMatch() that this match is to be paid for. With no free match left
    // and a price of 50, 60 golds set it and the callback runs; 40 golds open the popup and the
    // callback does not run.
    _soloDebit = mustPay && GameManager::playersManager->moi->Golds() >= Settings::Solo::matchPrice;
    if (mustPay && !_soloDebit)
        PopupManager::instance->Open(translate("GoldAccount"), translate("GoldError2"));
    else if (callback)
        callback();
}

// Takes the cost when the match is created. A free match is used up first: 3 left become 2 and no
// golds are spent. The debit relies on _soloDebit, so SoloGoldAction() has to run before this.
void MatchManager::CreateSoloMatch() {
    if (const int free = freeSoloMatches(); free > 0)
        DataStorage::SetInt(freeSoloMatchesKey, free - 1, true);
    else if (_soloDebit)
        GameManager::cnx->CnxGolds(0, Settings::Solo::matchPrice, "debit_solo");
}
