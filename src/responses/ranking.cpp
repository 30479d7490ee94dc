/*
 * Reads the ranking answer into thePlayers(): the rows, my own rank and ratings, and the ranking's
 * date and frequencies. retourClassement routes payload 46 to the parser here and payload 59 to
 * the shared one for waiting challenges, with OnCnxClassement as the completion event.
 */
#include "responses/envelope.h"
#include "responses/parsers.h"

namespace {

// A faulty row keeps its place, with what was read before the fault.
PlayerPtr readRankingRow(const Json& entry) {
    // These defaults stand for whatever a faulty row did not deliver.
    int rank = 0;
    int progression = 0;
    int rating = 0;
    QString code, country, pseudo, avatar, idfb;
    attempt([&] {
        const Fields row(entry);
        // The order of the reads decides what survives a fault: if "evo" cannot be read, the rank
        // and code are kept, while country, name, avatar and rating stay at their defaults.
        assign(rank, row.integerText("rang"));
        assign(code, row.text("code_adv"));
        assign(progression, row.integerText("evo"));
        assign(country, row.text("pays_adv"));
        assign(pseudo, row.text("nom_adv"));
        assign(avatar, row.text("avatar_adv"));
        assign(idfb, row.text("idfb_adv"));
        assign(rating, row.integerText("rating_adv"));
    });
    // Built outside the attempt, so a row that failed at its first field still yields a player and
    // the list keeps its length.
    auto player = PlayersManager::Create(idfb);
    player->Rang = rank;
    player->Code = code;
    player->setPseudo(pseudo);
    player->setPays(country);
    player->Rating = rating;
    player->Progression = progression;
    player->SetAccount(avatar);
    return player;
}

void retourDemandeClassement(const Json& payload) {
    const Fields ranking(payload);
    PlayersManager& players = thePlayers();
    auto& rows = players.ListeJoueursClassement;
    if (const auto entries = ranking.list("tab_joueurs")) {
        // Starts a fresh list, dropping the old rows. Without "tab_joueurs" the old rows stay, and
        // an empty array leaves an empty list rather than none.
        rows.emplace();
        for (const Json& entry : *entries)
            rows->append(readRankingRow(entry));
    }
    assign(localPlayer().Rang, ranking.integer("rang_moi"));
    assign(players.RatingTvMoi, ranking.integer("rating_tv_moi"));
    assign(players.RatingCineMoi, ranking.integer("rating_cine_moi"));
    // The date changes only when the key is there; otherwise the earlier one stays.
    if (ranking.find("dh_clsst"))
        players.DateClass = ranking.dateTime("dh_clsst");
    assign(players.FreqClass, ranking.integer("freq"));
    assign(players.FreqClassM, ranking.integer("freqm"));

    Log::Info(serverTag, "Rang moi={0}", localPlayer().Rang);
    Log::Info(serverTag, "Rating tv moi={0}", players.RatingTvMoi);
    Log::Info(serverTag, "Rating cine moi={0}", players.RatingCineMoi);
    Log::Info(serverTag, "nombre de joueurs dans le classement : {0}", rows ? rows->size() : 0);
}

} // namespace

void retourClassement(const Json& envelope) {
    routeAnswer(envelope, 46, theConnection().OnCnxClassement,
                {{46, retourDemandeClassement}, {59, retourDemandeNbDefisEnAttente}});
}
