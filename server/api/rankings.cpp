/*
 * Builds the ranking page and the summaries of the current and previous periods. A ranking request
 * first settles which list is asked for, the whole ranking or the caller among his opponents, then
 * cuts a window of at most 50 ranks from it. It joins three things by player: the standing, the
 * rank of this morning and the shared player record. The list among opponents is read whole and
 * numbered by position, while the whole ranking is read one page at a time.
 */
#include "server/api/handlers.h"
#include "server/api/records.h"

#include <algorithm>
#include <map>

namespace server::requests {
namespace {

constexpr std::int64_t rowsPerPage = 50;

// Any value but global_tv means films.
Category categoryAsked(const Parameters& in) {
    return in.text("type_clsst") == "global_tv" ? Category::Series : Category::Film;
}

// The whole ranking, or only me among my opponents, which is then all there.
struct Ranking {
    // Among opponents it counts from 1, with 0 for a caller who is not in the list.
    std::int64_t myRank;
    // Filled for a ranking among opponents; otherwise empty, and ranking() fetches just the page
    // it shows.
    std::vector<Standing> among;
    bool versus;
};

Ranking askedRanking(Call& call, Category category, Period period, bool versus) {
    Standings& standings = call.game.standings;
    if (!versus)
        return {standings.rankOf(category, period, call.me.id), {}, false};
    // The caller joins his rivals, so that he can get a rank and a row as well.
    std::vector<PlayerId> players = standings.lastRivals(call.me.id);
    players.push_back(call.me.id);
    Ranking ranking{0, standings.among(category, period, players), true};
    const auto mine = std::ranges::find(ranking.among, call.me.id, &Standing::player);
    // The position in the list is the rank: index 3 gives rank 4.
    ranking.myRank = mine == ranking.among.end() ? 0 : mine - ranking.among.begin() + 1;
    return ranking;
}

// Where each player stood when the day began, among those players only when the ranking is among my opponents.
std::map<PlayerId, std::int64_t> ranksThisMorning(Call& call, Category category, const Ranking& ranking,
                                                  const std::vector<Standing>& shown) {
    std::vector<PlayerId> players;
    // Among opponents the whole list is needed, not just the page shown: the new numbers below
    // count everyone in it, so a later page would otherwise start again at 1.
    std::ranges::transform(ranking.versus ? ranking.among : shown, std::back_inserter(players), &Standing::player);
    auto ranks = call.game.standings.ranksThisMorning(category, players);
    if (ranking.versus) {
        std::vector<std::pair<std::int64_t, PlayerId>> order;
        for (const auto& [player, rank] : ranks)
            order.emplace_back(rank, player);
        // Sorts by the morning's rank, then by player id when ranks are equal. Overall ranks 7, 12
        // and 40 become 1, 2 and 3, which can be compared with today's positions in the same list.
        std::ranges::sort(order);
        for (std::int64_t position = 1; const auto& [rank, player] : order)
            ranks[player] = position++;
    }
    return ranks;
}

// The game's arrows: 1 up, 2 level, -1 down.
std::string progression(std::int64_t rank, std::int64_t earlierRank) {
    if (rank == earlierRank)
        return "2";
    // An earlier rank of 0 means that none was found, and counts as a rise. From 8 to 5 is up,
    // since a smaller rank is better.
    return earlierRank == 0 || rank < earlierRank ? "1" : "-1";
}

Json summary(const std::vector<Rivalry>& rivalries) {
    std::int64_t points = 0, duels = 0, wins = 0, losses = 0, rivalsBeaten = 0, rivalsLostTo = 0;
    for (const Rivalry& rivalry : rivalries) {
        points += rivalry.points;
        duels += rivalry.duels;
        wins += rivalry.wins;
        losses += rivalry.losses;
        // A comparison adds 1 or 0. A rival with as many wins as losses counts as neither beaten
        // nor lost to.
        rivalsBeaten += rivalry.wins > rivalry.losses;
        rivalsLostTo += rivalry.wins < rivalry.losses;
    }
    // The gold is worked out from the totals: 3 wins in 5 duels give 3 times goldForWin and 2
    // times goldOtherwise.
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
    Standings& standings = call.game.standings;
    const Period period = call.game.calendar.current();
    const Category category = categoryAsked(in);
    const Ranking asked = askedRanking(call, category, period, in.flag("adv"));
    const std::int64_t centre = in.flag("moi") ? asked.myRank : 0;
    // The page reaches 25 ranks past the caller, and at least to rank 50. For rank 120 that is
    // 145, so the page runs from 96 to 145; with 130 ranked it ends at 130 and starts at 81. Rank
    // 10, or no centre, gives 1 to 50.
    const std::int64_t wanted = std::max(centre + rowsPerPage / 2, rowsPerPage);
    const std::int64_t last =
        std::min(wanted, asked.versus ? std::ssize(asked.among) : standings.rankedCount(category, period, wanted));
    const std::int64_t first = std::max<std::int64_t>(1, last - rowsPerPage + 1);
    // Ranks count from 1 and the vector from 0, hence first - 1. An empty list has last 0 and
    // first 1, which gives an empty range.
    const std::vector<Standing> shown = asked.versus
                                            ? std::vector(asked.among.begin() + (first - 1), asked.among.begin() + last)
                                            : standings.page(category, period, first, last - first + 1);
    const auto earlier = ranksThisMorning(call, category, asked, shown);

    std::vector<PlayerId> players;
    std::ranges::transform(shown, std::back_inserter(players), &Standing::player);
    Json records = playerList(call, players);
    Json rows = Json::object();
    // Its keys are constant, so growing it would copy every row made so far.
    rows.get_ref<Json::object_t&>().reserve(shown.size());
    for (std::int64_t rank = first; const Standing& standing : shown) {
        const auto before = earlier.find(standing.player);
        // Matched by position: playerList() has to give one record for each id, in the order of
        // the ids.
        Json& row = records[rank - first];
        row["rang"] = digits(rank);
        row["rating_adv"] = digits(standing.points);
        row["evo"] = progression(rank, before == earlier.end() ? 0 : before->second);
        rows[digits(rank++)] = std::move(row);
    }
    Json payload{{"tab_joueurs", nullptr},
                 {"rang_moi", digits(asked.myRank)},
                 {"rating_cine_moi", digits(standings.pointsOf(Category::Film, period, call.me.id))},
                 {"rating_tv_moi", digits(standings.pointsOf(Category::Series, period, call.me.id))},
                 {"dh_clsst", formatTime(now())},
                 // The ranking is live; a minute is the shortest interval that the game can show.
                 {"freq", "0"},
                 {"freqm", "1"}};
    // Moved in afterwards, because an initializer list would copy all the rows. The null above
    // keeps the key's place in front.
    payload["tab_joueurs"] = std::move(rows);
    return payload;
}

Json periods(Call& call, const Parameters& in) {
    Game& game = call.game;
    Json payload = noPayload();
    if (in.flag("encours"))
        payload["tab_encours"] = summary(game.standings.rivalries(call.me.id, game.calendar.current()));
    if (in.flag("prec")) {
        // Read once, for both the summary and the rivals' records.
        const auto rivalries = game.standings.rivalries(call.me.id, game.calendar.previous());
        std::vector<PlayerId> rivals;
        std::ranges::transform(rivalries, std::back_inserter(rivals), &Rivalry::rival);
        payload["tab_precedente"] = summary(rivalries);
        payload["tab_adv_precedente"] = playerList(call, rivals);
    }
    return payload;
}

} // namespace server::requests
