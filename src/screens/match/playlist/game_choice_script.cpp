/*
 * Runs the playlist choice from the first request to the creation of the challenge. start() takes
 * one of three ways, reloading the playlists, asking for the last one played against the opponent,
 * or neither, and each way ends in setup(), which sorts the playlists into the tabs and opens one.
 * Taps on cells arrive as static events of PlaylistCellView: the main button creates the
 * challenge, the heart changes the favourites locally and queues the change for the server.
 * _activeTab doubles as the sign that setup() has run.
 */
#include "screens/match/playlist/game_choice_script.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "model/playlists/playlist_sorter.h"
#include "net/typed/playlist_requests.h"
#include "screens/match/opponent/unseen_results.h"
#include "screens/match/playlist/playlist_cell_view.h"
#include "screens/match/widgets/request_panel.h"

namespace {

constexpr auto Tag = "GameChoice";

bool isLiked(const Playlist& playlist) {
    return PlaylistManager::instance()->GetUserInfo(playlist.code).value_or(UserPlaylistInfo()).like;
}

} // namespace

void GameChoiceScript::onEnable() {
    listen(PlaylistCellView::OnMainButtonPressed, &GameChoiceScript::onMainButtonPressed);
    listen(PlaylistCellView::OnFavoriteButtonPressed, &GameChoiceScript::onFavoriteButtonPressed);
    // An error popup may come up while a request has the content hidden. With a tab open it is
    // enough to show the content again; without one, setup() goes ahead with the playlists at
    // hand.
    listen(ErrorManager::OnOpen, [this] { _activeTab ? content->setVisible(true) : setup(); });
}

void GameChoiceScript::onDisable() {
    // The exchange empties the queue as it is sent, so enabling and disabling again doesn't send
    // the same likes twice. Without a connection the queue is kept.
    if (!_favoritePlaylistsUpdate.empty() && GameManager::cnx)
        GameManager::cnx->CnxPlaylistFavorite(std::exchange(_favoritePlaylistsUpdate, {}));
}

void GameChoiceScript::start() {
    hideForRequest(content);
    // A due reload comes first, and in that case the last playlist is not asked for, even when the
    // opponent is known.
    if (PlaylistManager::instance()->reload)
        reloadPlaylists();
    else if (const PlayerPtr opponent = MatchManager::instance()->player)
        askLastPlaylist(*opponent);
    else
        setup();
}

// A rematch came from the end of a duel, which is over: the player who wants none goes to the lobby.
void GameChoiceScript::GoBack() {
    if (MatchManager::instance()->NouvelleCreationDefi)
        GameManager::instance()->GoBack();
    else
        GameManager::instance()->goToScene("Lobby");
}

void GameChoiceScript::reloadPlaylists() {
    Log::Info(Tag, "Reloading playlists...");
    listenOnce(PlaylistManager::OnLoadComplete, [this] {
        Log::Info(Tag, "Playlists reloaded.");
        setup();
    });
    const auto request = Connexions::GetServerRequest<ServerRequestPlaylists>();
    // Success is left to OnLoadComplete above. This listener just covers the answers after which
    // that event can't be counted on.
    listenOnce(request->OnServerResponseReceived, [this](int code) {
        // A refusal or an empty answer loads nothing, so the list that we have will do.
        if (code != 0 || PlaylistManager::instance()->reload)
            setup();
    });
    GameManager::cnx->SendRequest(request);
}

void GameChoiceScript::askLastPlaylist(const Player& opponent) {
    Log::Info(Tag, "Getting last playlist...");
    const auto request = Connexions::GetServerRequest<ServerRequestLastPlaylist>();
    request->Prepare(opponent.Code);
    // The code of the answer is not looked at, since the choice can go on without a last playlist.
    listenOnce(request->OnServerResponseReceived, [this] {
        Log::Info(Tag, "Last playlist received.");
        setup();
    });
    GameManager::cnx->SendRequest(request);
}

void GameChoiceScript::setup() {
    // A failure may have ended the wait before the answer came.
    if (_activeTab)
        return;
    MatchManager& match = *MatchManager::instance();
    PlayersManager& players = *GameManager::playersManager;
    // The ranking the player came from matters to a newly created challenge, not to a rematch.
    // Clearing the flag here keeps the tab choice below from using it.
    if (!match.NouvelleCreationDefi)
        players.FromClassement = false;
    match.golds = players.moi->Golds();

    // Has to come before the ranking test, because it may set selectTab to the tab of the last
    // playlist played, which the ranking category then overrides.
    sortIntoTabs();
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->setAction(this, [this, i] { openTab(Tab(i)); });
    if (players.FromClassement)
        selectTab = players.CurrentCategClassement == "tv" ? Tab::Series : Tab::Movies;

    LoaderManager::Stop();
    content->setVisible(true);
    // Resets the static selectTab while reading it, so the next visit starts from the default
    // unless something sets it again.
    openTab(std::exchange(selectTab, DEFAULT_TAB));
}

void GameChoiceScript::sortIntoTabs() {
    _playlistsCache = {};
    for (const PlaylistPtr& playlist : PlaylistManager::instance()->availablePlaylists()) {
        // A liked playlist is listed twice, here and under its own category.
        if (isLiked(*playlist))
            playlistsOf(Tab::Favorites).append(playlist);
        const Tab tab = playlist->category == CategoryType::Serie ? Tab::Series : Tab::Movies;
        if (playlist->isLastPlayed())
            selectTab = tab;
        playlistsOf(tab).append(playlist);
    }
    for (QList<PlaylistPtr>& playlists : _playlistsCache)
        playlists = PlaylistSorter::SortPlaylists(playlists);
}

void GameChoiceScript::openTab(Tab tab) {
    // On the first call _activeTab is empty and equals no tab, so the display is built even for
    // the default one. Tapping the open tab again does nothing.
    if (std::exchange(_activeTab, tab) == tab)
        return;
    for (int i = 0; i < tabs.size(); ++i)
        tabs[i]->setIsOn(Tab(i) == tab);
    displayPlaylists();
}

void GameChoiceScript::displayPlaylists() {
    const Tab tab = _activeTab.value_or(DEFAULT_TAB);
    const QList<PlaylistPtr>& playlists = playlistsOf(tab);
    // Only the favourites tab has an explanation for being empty; an empty category keeps its
    // empty scroller.
    const bool noFavorite = tab == Tab::Favorites && playlists.isEmpty();
    favoriteTextPanel->setVisible(noFavorite);
    scroller->setVisible(!noFavorite);
    tutoChoose->setVisible(!playlists.isEmpty());
    tutoHeart->setVisible(playlists.size() >= 2);
    scrollerController->SetPlaylists(playlists);
}

void GameChoiceScript::onFavoriteButtonPressed(const PlaylistPtr& playlist,
                                               const std::function<void(bool)>& showHeart) {
    QList<PlaylistPtr>& favorites = playlistsOf(Tab::Favorites);
    // The state wanted after the tap, read before SetUserLike() changes the stored one.
    const bool like = !isLiked(*playlist);
    // Applies to adding alone, so a full list can still be shortened. If the limit were 5, a sixth
    // like would open the popup and leave heart, list and queue as they were.
    if (like && favorites.size() >= Settings::nbPlaylistFavori) {
        return PopupManager::instance->Open(
            translate("PopupPlaylistFavoriteTitre"),
            translate("PopupPlaylistFavoriteTexte").replace("{n}", QString::number(Settings::nbPlaylistFavori)));
    }
    // A second change of mind undoes the first, and the server need hear of neither.
    if (std::erase_if(_favoritePlaylistsUpdate, [&](const auto& change) { return change.first == playlist->code; }) ==
        0)
        _favoritePlaylistsUpdate.emplace_back(playlist->code, like);

    PlaylistManager::instance()->SetUserLike(playlist->code, like);
    // Must precede displayPlaylists() below, which can refill the tapped cell with another
    // playlist; the heart would then be set on the wrong one.
    showHeart(like);
    if (like)
        favorites.append(playlist);
    else
        favorites.removeAll(playlist);
    if (_activeTab == Tab::Favorites)
        displayPlaylists();
}

void GameChoiceScript::onMainButtonPressed(const PlaylistPtr& playlist) {
    // Hides the cells while the request runs, which keeps a second tap from creating another
    // challenge.
    hideForRequest(content);
    MatchManager& match = *MatchManager::instance();
    match.playlist = playlist;
    // Should the request be lost, the lobby offers this challenge again.
    if (match.player)
        match.player->Sauvegarde(playlist->code, 0, 0);
    // An earlier tap may have had no answer.
    _creation.cancel();
    _creation = listenOnce(GameManager::cnx->OnCnxNouveauDefi, &GameChoiceScript::onMatchCreated);
    // A null player is passed on as it is when no opponent has been chosen.
    GameManager::playersManager->NouveauDefi(playlist->code, match.player, false);
}

void GameChoiceScript::onMatchCreated(int code) {
    if (!requestSucceeded(code))
        return;
    MatchManager& match = *MatchManager::instance();
    Player::Delete(match.player);
    // The scene change has already been made when this returns true, so going on to GameLoading
    // would override it.
    if (openUnseenResults())
        return;
    if (Settings::Solo::enabled && match.soloMode)
        MatchManager::CreateSoloMatch();
    GameManager::instance()->goToScene("GameLoading");
}
