#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>

namespace server::requests {
namespace {

constexpr std::int64_t rowsPerPage = 50;

// From 1; 0 for a player who is not ranked.
std::int64_t rankOf(const std::vector<Standing>& standings, PlayerId player) {
    const auto found = std::ranges::find(standings, player, &Standing::player);
    return found == standings.end() ? 0 : found - standings.begin() + 1;
}

std::int64_t myPoints(Call& call, Category category) {
    const auto standings = call.game.standings.ranking(category, call.game.calendar.current());
    const std::int64_t rank = rankOf(standings, call.me.id);
    return rank == 0 ? 0 : standings[rank - 1].points;
}

std::vector<Standing> askedRanking(Call& call, const Parameters& in, Period period) {
    const Category category = in.text("type_clsst") == "global_tv" ? Category::Series : Category::Film;
    auto standings = call.game.standings.ranking(category, period);
    if (in.flag("adv")) {
        const auto rivals = call.game.standings.lastRivals(call.me.id);
        std::erase_if(standings, [&](const Standing& standing) {
            return standing.player != call.me.id && std::ranges::count(rivals, standing.player) == 0;
        });
    }
    return standings;
}

// The game's arrows: 1 up, 2 level, -1 down.
std::string progression(std::int64_t rank, std::int64_t earlierRank) {
    if (rank == earlierRank)
        return "2";
    return earlierRank == 0 || rank < earlierRank ? "1" : "-1";
}

Json summary(const std::vector<Rivalry>& rivalries) {
    std::int64_t points = 0, duels = 0, wins = 0, losses = 0, rivalsBeaten = 0, rivalsLostTo = 0;
    for (const Rivalry& rivalry : rivalries) {
        points += rivalry.points;
        duels += rivalry.duels;
        wins += rivalry.wins;
        losses += rivalry.losses;
        rivalsBeaten += rivalry.wins > rivalry.losses;
        rivalsLostTo += rivalry.wins < rivalry.losses;
    }
    return {{"score", digits(points)},
            {"nb_adv", digits(std::ssize(rivalries))},
            {"nb_adv_gagnes", digits(rivalsBeaten)},
            {"nb_adv_perdus", digits(rivalsLostTo)},
            {"nb_defis", digits(duels)},
            {"nb_defis_gagnes", digits(wins)},
            {"nb_defis_perdus", digits(losses)},
            {"gains", digits(wins * Matches::goldForWin + (duels - wins) * Matches::goldOtherwise)}};
}

} // namespace

Json ranking(Call& call, const Parameters& in) {
    const Period period = call.game.calendar.current();
    const auto standings = askedRanking(call, in, period);
    const auto yesterday = askedRanking(call, in, {period.start, now() - day});
    const std::int64_t myRank = rankOf(standings, call.me.id);
    const std::int64_t centre = in.flag("moi") ? myRank : 0;
    const std::int64_t last = std::min(std::max(centre + rowsPerPage / 2, rowsPerPage), std::ssize(standings));

    Json rows = Json::object();
    for (std::int64_t rank = std::max<std::int64_t>(1, last - rowsPerPage + 1); rank <= last; ++rank) {
        const Standing& standing = standings[rank - 1];
        Json row = playerRecord(call, call.game.players.get(standing.player));
        row.update({{"rang", digits(rank)},
                    {"rating_adv", digits(standing.points)},
                    {"evo", progression(rank, rankOf(yesterday, standing.player))}});
        rows[digits(rank)] = row;
    }
    return {{"tab_joueurs", rows},
            {"rang_moi", digits(myRank)},
            {"rating_cine_moi", digits(myPoints(call, Category::Film))},
            {"rating_tv_moi", digits(myPoints(call, Category::Series))},
            {"dh_clsst", formatTime(now())},
            // The ranking is live; a minute is the shortest interval that the game can show.
            {"freq", "0"},
            {"freqm", "1"}};
}

Json periods(Call& call, const Parameters& in) {
    Game& game = call.game;
    Json payload = noPayload();
    if (in.flag("encours"))
        payload["tab_encours"] = summary(game.standings.rivalries(call.me.id, game.calendar.current()));
    if (in.flag("prec")) {
        const auto rivalries = game.standings.rivalries(call.me.id, game.calendar.previous());
        std::vector<PlayerId> rivals;
        std::ranges::transform(rivalries, std::back_inserter(rivals), &Rivalry::rival);
        payload["tab_precedente"] = summary(rivalries);
        payload["tab_adv_precedente"] = playerList(call, rivals);
    }
    return payload;
}

} // namespace server::requests
