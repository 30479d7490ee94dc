/*
 * Builds the lists of players who can be challenged, and the affinity figures between the local
 * player and one opponent. The handlers write into the shared players and into the playlist
 * manager, which may be absent. They differ in what a missing list means: the affinity list and
 * the opponents are emptied first, while the recent players stay as they were.
 */
#include "core/config/settings.h"
#include "core/util/read_as.h"
#include "model/playlists/playlist_manager.h"
#include "responses/envelope.h"

namespace {

// Those without a code cannot be challenged, and are left out.
PlayerList readCandidates(const std::vector<Json>& entries, bool withMessages) {
    PlayerList candidates;
    forEachEntry(entries, [&](const Fields& entry) {
        if (!entry.filledText("code_adv"))
            return;
        const PlayerPtr player = readOpponent(entry);
        if (withMessages)
            player->NbMess = entry.integer("msg").value_or(0);
        candidates << player;
    });
    return candidates;
}

void retourDemandeJoueursAffinite(const Json& payload) {
    PlayersManager& players = thePlayers();
    // Emptied whatever the answer holds, so without a list the page count below becomes 0.
    players.ListeJoueursAffinite.clear();
    const Fields fields(payload);
    assign(Settings::seuilAffinite, fields.integer("seuil"));
    if (const auto entries = fields.list("tab_joueurs")) {
        // Figures kept for earlier opponents are dropped along with the list they came with.
        if (auto* playlists = PlaylistManager::instance())
            playlists->ClearAffinities();
        players.ListeJoueursAffinite = readCandidates(*entries, true);
    }
    // The lower bound of 1 prevents a division by zero when the page size is not set.
    const qsizetype perPage = std::max(Settings::nbJoueurParPageAffinite, 1);
    // Rounds up: with 10 per page, 20 players give 29 / 10 = 2 pages and 21 give 30 / 10 = 3.
    players.NbPagesJoueursAffinite = int((players.ListeJoueursAffinite.size() + perPage - 1) / perPage);
    if (const auto golds = fields.filledInteger("solde"))
        localPlayer().setGolds(*golds);
}

void retourDemandeJoueursRecents(const Json& payload) {
    if (const auto entries = Fields(payload).list("tab_joueurs"))
        thePlayers().ListeJoueursRecents = readCandidates(*entries, false);
}

// Entries without a playlist code are skipped, and a missing experience counts as 0. The order of
// the answer is kept.
PlaylistManager::PlaylistsXP readPlaylistExperience(const std::vector<Json>& entries) {
    PlaylistManager::PlaylistsXP experience;
    forEachEntry(entries, [&](const Fields& entry) {
        if (const auto code = entry.text("id_playlist"))
            experience.emplace_back(*code, entry.integer("exp_adv").value_or(0));
    });
    QSet<QString> codes;
    for (const auto& [code, xp] : experience)
        codes << code;
    // The set drops repeated codes, so a smaller size reveals a duplicate. Codes "3", "5", "3"
    // give 2 against 3, and the whole list is refused.
    ReadAs::require(codes.size() == experience.size(), "each playlist once");
    return experience;
}

void retourDemandeAffinites(const Json& payload) {
    const Fields fields(payload);
    const PlayerPtr opponent = readOpponent(fields);
    // Published before the figures are read, so the opponent is known even if the playlists are
    // absent or unreadable.
    thePlayers().AdversaireAffinite = opponent;
    const Json* percent = fields.find("cp_total");
    const float total = percent ? ReadAs::real(*percent) : 0;

    const auto entries = fields.list("tab_pl");
    auto* playlists = PlaylistManager::instance();
    if (!entries || !playlists)
        return;
    // Read completely before the manager is touched, so a refused list changes none of its
    // figures.
    const auto experience = readPlaylistExperience(*entries);
    // Figures are added for an opponent only if none are held under his code, whereas SetAffinity
    // below runs each time.
    if (!playlists->opponentAffinitiesInfo.contains(opponent->Code))
        playlists->AddAffinities(opponent->Code, total, experience);
    playlists->SetAffinity(total, experience);
}

void retourDemandeAdversaires(const Json& payload) {
    PlayerList& opponents = thePlayers().Adversaires;
    opponents.clear();
    forEachEntry(Fields(payload).listOrEmpty("tab_adv"), [&](const Fields& entry) {
        // The fields here are required, unlike in readCandidates. The player joins the list last,
        // so one with a field missing never gets in.
        const auto player = PlayersManager::Create(entry.requiredText("idfb"));
        player->setPseudo(entry.requiredText("pseudo"));
        // The public name is taken back from the player, so it equals the name as setPseudo left
        // it.
        player->setNomPublic(player->Pseudo());
        player->Code = entry.requiredText("code_joueur");
        player->setPays(entry.requiredText("pays"));
        player->SetAccount(entry.requiredText("avatar"));
        opponents << player;
    });
}

} // namespace

void retourJoueursAffinite(const Json& envelope) {
    routeAnswer(envelope, 36, theConnection().OnCnxJoueursAffinite, {{36, retourDemandeJoueursAffinite}});
}

void retourJoueursRecents(const Json& envelope) {
    routeAnswer(envelope, 37, theConnection().OnCnxJoueursRecents, {{37, retourDemandeJoueursRecents}});
}

void retourAffinites(const Json& envelope) {
    routeAnswer(envelope, 38, theConnection().OnCnxAffinites, {{38, retourDemandeAffinites}});
}

void retourAdversaires(const Json& envelope) {
    routeAnswer(envelope, 24, theConnection().OnCnxAdversaires, {{24, retourDemandeAdversaires}});
}
