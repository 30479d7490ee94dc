/*
 * Lets the player choose a kind of opponent and carries the choice to the next scene. Each choice
 * first resets the shared MatchManager state through beginChoice, then either loads a scene or
 * sends a request whose answer comes back to one of the Get methods. Solo and random choices meet
 * in goOnToPlaylist, which creates the match at once if the playlist is already known. The panel
 * is hidden during most requests and shown again for a failure or an empty result.
 */
#include "screens/match/opponent/game_opponent_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/pre_defi.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/playlists/playlist.h"
#include "net/connexions.h"
#include "screens/match/affinity/affinity_choice_script.h"
#include "screens/match/opponent/unseen_results.h"
#include "screens/match/widgets/request_panel.h"

namespace {

using CreationType = MatchManager::CreationType;

constexpr int NotMyTurn = 19;
constexpr int MusicUnavailable = 46;
constexpr float UncoverDelay = 0.2F;

MatchManager& match() {
    return *MatchManager::instance();
}

// Both are needed: a playlist may be left in the manager without having been chosen ahead of the
// opponent.
bool playlistIsKnown() {
    return match().playlistBeforePlayer && match().playlist;
}

// Nothing of an earlier choice that came to nothing may be left.
void beginChoice(CreationType type) {
    match().creationType = type;
    match().player = nullptr;
    match().soloMode = false;
}

} // namespace

void GameOpponentScript::onEnable() {
    Connexions& cnx = *GameManager::cnx;
    showAgainOnFailure(*this, globalPanel);
    listen(ErrorManager::OnOpen, [this] { uncoverSoon(); });
    listen(cnx.OnCnxJoueursAffinite, &GameOpponentScript::GetAffinity);
    listen(cnx.OnCnxJoueursRecents, &GameOpponentScript::GetRecents);
    listen(cnx.OnCnxNouveauDefi, &GameOpponentScript::GetDefi);
    if (Settings::Solo::enabled)
        listen(cnx.OnCnxRepondreDefi, &GameOpponentScript::GetGhostMatch);
    // The messenger exists only if its module was enabled at start-up.
    if (MessManager::instance)
        listen(MessManager::instance->OnMessagesAmisGetted, &GameOpponentScript::onFriendsNbMessGetted);
}

void GameOpponentScript::start() {
    GameManager::playersManager->SceneBackGameChoice.clear();
    match().player = nullptr;
    match().soloMode = false;
    match().NouvelleCreationDefi = true;
    // Read once here; the solo offer and ChooseSolo then agree on whether a match is resumed.
    hasSoloPredefi = Settings::Solo::enabled && match().ghostPredefi;
    darkPanel->setVisible(false);
    showChoices();
    // Last, because a preselected choice relies on hasSoloPredefi and may cover the screen with
    // darkPanel, which an earlier call would see hidden again.
    runPreselectedChoice();
}

void GameOpponentScript::showChoices() {
    // A choice and its tutorial tip share one condition, so no tip points at a hidden choice.
    for (const auto& [choice, tip, offered] : {std::tuple{playlistPanel, tutoPlaylistPanel, playlistIsKnown()},
                                               {soloPanel, tutoSoloPanel, Settings::Solo::enabled},
                                               {affinityPanel, tutoAffinityPanel, Settings::avecAffinite},
                                               {recentPanel, tutoRecentPanel, Settings::avecRecents}}) {
        choice->setVisible(offered);
        tip->setVisible(offered);
    }
    if (playlistIsKnown()) {
        playlistIcon->setSprite(match().playlist->icon());
        playlistName->setText(match().playlist->title.toUpper());
    }
    if (Settings::Solo::enabled)
        showSoloOffer();
}

void GameOpponentScript::showSoloOffer() {
    _avatars.show(GameManager::playersManager->moi, soloAvatarImage);
    // Exactly one of the three panels shows. An ongoing match wins over everything; otherwise 2
    // free matches show the free panel with "2", and 0 shows the price in gold.
    const int free = MatchManager::freeSoloMatches();
    soloOngoingPanel->setVisible(hasSoloPredefi);
    soloFreePanel->setVisible(!hasSoloPredefi && free > 0);
    soloGoldPanel->setVisible(!hasSoloPredefi && free <= 0);
    if (hasSoloPredefi)
        return;
    if (free > 0) {
        soloFreeText->setText(QString::number(free));
        Log::Info("Solo", "Parties solo offertes restantes: {0}", free);
    } else {
        soloGoldText->setText(QString::number(Settings::Solo::matchPrice));
        Log::Info("Solo", "Partie solo payante: {0}", Settings::Solo::matchPrice);
    }
}

void GameOpponentScript::runPreselectedChoice() {
    static constexpr std::array choices{&GameOpponentScript::ChooseSolo, &GameOpponentScript::ChooseRandom,
                                        &GameOpponentScript::ChooseFriends, &GameOpponentScript::ChooseAffinity};
    // Types 1 to 4 stand for the four entries, so 2 runs choices[1], ChooseRandom. Zero and values
    // outside the range do nothing. The exchange clears the request, so the next visit does not
    // repeat it.
    if (const int type = std::exchange(match().gametype, 0); type >= 1 && type <= int(choices.size()))
        (this->*choices[type - 1])();
}

void GameOpponentScript::GoBack() {
    Scenes::Load("Lobby");
}

void GameOpponentScript::ChooseSolo() {
    beginChoice(CreationType::Solo);
    if (!Settings::Solo::enabled)
        return;
    match().player = match().ghostPlayer;
    // A new solo match has to pass the gold gate, which calls startSolo. An ongoing one skips the
    // gate and is resumed below, with its own playlist; the answer comes to GetGhostMatch.
    if (!match().player || !hasSoloPredefi)
        return MatchManager::SoloGoldAction([this] { startSolo(); });
    match().playlist = match().ghostPredefi->LaPlaylist;
    hideForRequest(globalPanel);
    match().ghostPredefi->Jouer();
}

void GameOpponentScript::GetGhostMatch(int code) {
    // These two codes mean that the ongoing match cannot be played, so a new one takes its place.
    // Any other failure is left to requestSucceeded.
    if (code == MusicUnavailable || code == NotMyTurn) {
        // The lost match was paid for, so its replacement does not pass the gate.
        Player::Delete(match().ghostPlayer);
        startSolo();
    } else if (requestSucceeded(code)) {
        match().soloMode = true;
        Scenes::Load("GameLoading");
    }
}

void GameOpponentScript::startSolo() {
    // beginChoice has cleared this flag. GetDefi reads it later to tell a solo match from the
    // others.
    match().soloMode = true;
    goOnToPlaylist();
}

void GameOpponentScript::ChooseRandom() {
    beginChoice(CreationType::Random);
    goOnToPlaylist();
}

// Goes through up to three stages: a Facebook login if there is none, a check that some friend can
// be chosen, and the message counts if the messenger is there. Only then does the friend list
// open.
void GameOpponentScript::ChooseFriends() {
    beginChoice(CreationType::Facebook);
    PlayersManager& players = *GameManager::playersManager;
    if (!players.IsLoggedFacebook()) {
        darkPanel->setVisible(true);
        // Only now: the renewal of an expired login raises this event too.
        listenOnce(players.OnConnexionManuelle, &GameOpponentScript::onConnexionManuelle);
        return players.TentativeConnexionManuelle({}, {}, "0", false);
    }
    players.CheckAmisInLobby();
    // A friend counts as available while InLobby is 0. With no friends at all none_of is true as
    // well, so the same popup covers both cases.
    if (std::ranges::none_of(players.moi->getAllAmis(), [](const PlayerPtr& each) { return each->InLobby == 0; }))
        return PopupManager::instance->Open(translate("PopupAucunAmiTitre"), translate("PopupAucunAmiTexte"));
    if (!Settings::Messagerie::enableModule || !MessManager::instance)
        return Scenes::Load("FriendChoice");
    darkPanel->setVisible(true);
    LoaderManager::Play();
    MessManager::instance->GetNbMessagesAmisFB();
}

void GameOpponentScript::onConnexionManuelle(int code) {
    // After a failure the player stays here and may choose again.
    if (code != 0)
        return uncoverSoon();
    // The sign-in's popup goes with this screen, which the lobby replaces before it could be read: the lobby says it.
    Scenes::OnSceneLoaded.once(Owner::app(), [](const QString& scene) {
        if (scene == "Lobby")
            PlayersManager::ShowFacebookConnected();
    });
    // The listener above is registered before this load and belongs to the application, since one
    // owned by this screen would end with it. It fires for the next loaded scene only, whichever
    // that is.
    Scenes::Load("Lobby");
}

// The code is ignored on purpose of the flow: the friend list opens even when the message counts
// could not be had.
void GameOpponentScript::onFriendsNbMessGetted(int /*code*/) {
    LoaderManager::Stop();
    Scenes::Load("FriendChoice");
    uncoverSoon();
}

void GameOpponentScript::uncoverSoon() {
    invoke("uncover", UncoverDelay, [this] { darkPanel->setVisible(false); });
}

void GameOpponentScript::ChooseAffinity() {
    beginChoice(CreationType::Affinity);
    GameManager::playersManager->NuPageAffinite = 1;
    GameManager::playersManager->SceneBackGameChoice = "AffinityPlayers";
    hideForRequest(globalPanel);
    GameManager::cnx->CnxJoueursAffinite(1);
}

void GameOpponentScript::GetAffinity(int code) {
    // Shown before the result is looked at, because an empty list leaves the player on this screen
    // with just a popup.
    globalPanel->setVisible(true);
    if (!requestSucceeded(code))
        return;
    if (GameManager::playersManager->ListeJoueursAffinite.isEmpty())
        return PopupManager::instance->Open(
            translate("Affinity"),
            translate("Affinity.Aucun").replace("{x}", QString::number(Settings::seuilAffinite)));
    // The page number is static and may still hold that of an earlier visit.
    AffinityChoiceScript::currentPage = 1;
    Scenes::Load("AffinityChoice");
}

void GameOpponentScript::ChooseRecents() {
    beginChoice(CreationType::Recents);
    // Emptied before the request, so that GetRecents does not take players of an earlier answer
    // for new ones.
    GameManager::playersManager->ListeJoueursRecents.clear();
    GameManager::playersManager->SceneBackGameChoice = "RecentChoice";
    hideForRequest(globalPanel);
    GameManager::cnx->CnxJoueursRecents(1);
}

void GameOpponentScript::GetRecents(int code) {
    globalPanel->setVisible(true);
    if (!requestSucceeded(code))
        return;
    if (GameManager::playersManager->ListeJoueursRecents.isEmpty())
        PopupManager::instance->Open(translate("AucunRecentTitre"), translate("AucunRecentTexte"));
    else
        Scenes::Load("RecentChoice");
}

// With the playlist known, the opponent was the last thing missing and the match is created now.
// Otherwise the playlist is chosen in the next scene.
void GameOpponentScript::goOnToPlaylist() {
    if (playlistIsKnown())
        CreateDefi();
    else
        Scenes::Load("GameChoice");
}

void GameOpponentScript::CreateDefi() {
    hideForRequest(globalPanel);
    // The player is null for a random opponent, as beginChoice left it. The answer comes to
    // GetDefi.
    GameManager::playersManager->NouveauDefi(match().playlist->code, match().player, false);
}

void GameOpponentScript::GetDefi(int code) {
    if (!requestSucceeded(code))
        return;
    Player::Delete(match().player);
    // If there are unseen results to open, they take over and this method loads no scene.
    if (openUnseenResults())
        return;
    // The solo match has to be created before the loading scene starts.
    if (Settings::Solo::enabled && match().soloMode) {
        Log::Info("Solo", "GameOpponentScript - GetDefi - MatchManager.instance.ghostPlayer {0}",
                  match().ghostPlayer ? match().ghostPlayer->ToString() : QString());
        MatchManager::CreateSoloMatch();
    }
    Scenes::Load("GameLoading");
}
