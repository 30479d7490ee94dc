/*
 * Draws the duel between MatchManager's player and me, with our compatibility and a row for each
 * playlist, and sends a challenge on the playlist tapped. start draws from the affinities already
 * known for that opponent, or requests them and draws when CnxAffinites gets the answer. A tap
 * goes through SelectPlaylist to JouerAvecCettePlaylist, and GetDefi leaves the screen once the
 * challenge is accepted by the server.
 */
#include "screens/match/affinity/affinity_players_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/log/log.h"
#include "core/util/utils.h"
#include "model/experience/experience_manager.h"
#include "model/match/match_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist_manager.h"
#include "net/connexions.h"
#include "platform/scene/objects.h"
#include "screens/match/opponent/unseen_results.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/widgets/request_panel.h"
#include "screens/match/widgets/show_avatar_manager.h"

void AffinityPlayersScript::onEnable() {
    // Covers the panel that JouerAvecCettePlaylist hides, so that a failed challenge leaves the
    // playlists within reach.
    showAgainOnFailure(*this, backgroundPanel);
}

void AffinityPlayersScript::start() {
    player = MatchManager::instance()->player;
    if (!player)
        return RetourAffinite();
    // The balance before the match; the end screen counts the gold up from this value.
    MatchManager::instance()->golds = GameManager::playersManager->moi->Golds();
    // Affinities are kept by opponent code, so a known opponent is drawn without a request.
    if (const auto& known = PlaylistManager::instance()->opponentAffinitiesInfo; known.contains(player->Code))
        return drawDuel(known.value(player->Code));
    // An answer without playlists leaves the record alone, and it is another opponent's.
    PlaylistManager::instance()->opponentAffinityInfo.reset();
    hideForRequest(mainPanel);
    // Subscribed before the request goes out, so that its answer finds a listener.
    listenOnce(GameManager::cnx->OnCnxAffinites, &AffinityPlayersScript::CnxAffinites);
    GameManager::cnx->CnxAffinites(player->Code);
}

void AffinityPlayersScript::CnxAffinites(int code) {
    if (requestSucceeded(code))
        drawDuel(PlaylistManager::instance()->opponentAffinityInfo);
}

// Called with a kept record or a fresh answer. Both players are drawn even when the affinity is
// empty; only the compatibility and the playlists are then left out.
void AffinityPlayersScript::drawDuel(const std::optional<OpponentAffinityInfo>& affinity) {
    // Undoes the hiding that start does before a request.
    mainPanel->setVisible(true);
    drawPlayer(*joueurGauche, player);
    drawPlayer(*joueurDroit, GameManager::playersManager->moi);
    avatarDetail->setVisible(!player->getIDFB().isEmpty());
    ShowAvatarManager::bind(avatarDetail, player, false);
    if (!affinity)
        return Log::Info("oai null");
    // The label takes a rounded percentage and the property a fraction: 87.4 gives "87%" and
    // 0.874.
    compatibilityText->setText(QString::number(Utils::RoundToInt(affinity->totalCompatibilityPercent)) + '%');
    setCompatibility(affinity->totalCompatibilityPercent / 100);
    // A playlist code that the manager does not know gets no row.
    for (const auto& [code, xp] : affinity->playlistsXP)
        if (const PlaylistPtr playlist = PlaylistManager::instance()->Item(code))
            addPlaylist(playlist, xp);
}

void AffinityPlayersScript::drawPlayer(const DuellistBehaviour& block, const PlayerPtr& shown) {
    block.flag->setSprite(flagOf(shown));
    block.playerName->setText(shown->DisplayName());
    _avatars.show(shown, block.avatar);
}

void AffinityPlayersScript::addPlaylist(const PlaylistPtr& playlist, int opponentXp) {
    const auto* row = instantiate<AffinityPlaylistBehaviour>(affinityPlaylistPanel, playlistsParent);
    // Without a record of mine for this playlist, the experience of a default UserPlaylistInfo is
    // shown.
    const int myXp = PlaylistManager::instance()->GetUserInfo(playlist->code).value_or(UserPlaylistInfo{}).xp;
    row->playlistTitle->setText(playlist->title.toUpper());
    row->playlistIcon->setSprite(playlist->icon());
    ExperienceManager::instance()->SetSymbols(opponentXp, row->opponentSymbols);
    ExperienceManager::instance()->SetSymbols(myXp, row->mySymbols);
    row->button->setAction(this, [this, playlist] { SelectPlaylist(playlist); });
}

void AffinityPlayersScript::SelectPlaylist(const PlaylistPtr& playlist) {
    currentPlaylist = playlist;
    JouerAvecCettePlaylist();
}

// The scene can call this directly, before any playlist was tapped, hence the test.
void AffinityPlayersScript::JouerAvecCettePlaylist() {
    if (!currentPlaylist)
        return;
    MatchManager::instance()->playlist = currentPlaylist;
    player->Sauvegarde(currentPlaylist->code, 0, 0);
    hideForRequest(backgroundPanel);
    // Drops the listener of an earlier attempt; otherwise one answer could run GetDefi twice after
    // a retry.
    _challenge.cancel();
    _challenge = listenOnce(GameManager::cnx->OnCnxNouveauDefi, &AffinityPlayersScript::GetDefi);
    Log::Info(player->Code + ' ' + player->DisplayName());
    GameManager::playersManager->NouveauDefi(currentPlaylist->code, player, true);
}

void AffinityPlayersScript::GetDefi(int code) {
    if (!requestSucceeded(code))
        return;
    Log::Info({}, "Suppression du joueur {0} enregistré si existant", player->DisplayName());
    // Done only once the request has succeeded, so a failed challenge keeps the player's record.
    Player::Delete(player);
    // GameLoading is the fallback for when openUnseenResults() returns false.
    if (!openUnseenResults())
        Scenes::Load("GameLoading");
}

void AffinityPlayersScript::JouerAvecCeJoueur() {
    Log::Info("joueur choisi " + player->DisplayName());
    Scenes::Load("GameChoice");
}

void AffinityPlayersScript::goBack() {
    // Goes to the scene noted for the way back, or to GameOpponent when none is noted.
    // RetourAffinite uses GoBack() instead.
    const QString& scene = GameManager::playersManager->SceneBackGameChoice;
    GameManager::instance()->goToScene(scene.isEmpty() ? "GameOpponent" : scene);
}

void AffinityPlayersScript::RetourAffinite() {
    GameManager::instance()->GoBack();
}
