/*
 * Reads the server's answer about ranking periods into the summaries that thePlayers() holds.
 * retourInfosPeriode is the entry point: it hands payload 21 to retourDemandeInfosPeriode, which
 * clears the previous period and then reads each period that the payload holds. Each reader stores
 * its summary before it raises its event, so listeners find the new values in place.
 */
#include "core/storage/data_storage.h"
#include "responses/envelope.h"
#include "responses/parsers.h"

#include <numeric>

namespace {

// Fills the summary key by key, so that what was read before a failure stays.
void readSummary(PlayersManager::InfosPeriode& summary, const Fields& fields) {
    for (const char* key : {"score", "nb_adv", "nb_adv_gagnes", "nb_adv_perdus", "nb_defis", "nb_defis_gagnes",
                            "nb_defis_perdus", "gains"})
        if (const auto value = fields.integerText(key))
            summary[key] = *value;
}

PlayerPtr readPeriodOpponent(const Fields& entry) {
    auto player = PlayersManager::Create(entry.textOrEmpty("idfb_adv"));
    player->setPseudo(entry.textOrEmpty("pseudo_adv"));
    player->Code = entry.textOrEmpty("code_adv");
    player->SetAccount(entry.textOrEmpty("avatar_adv"));
    return player;
}

// Works on local copies, so a fault midway leaves a partial summary and opponent list that can
// still be published.
void readPreviousPeriod(const Json& previous, const Fields& payload) {
    PlayersManager::InfosPeriode summary;
    PlayerList opponents;
    attempt([&] {
        const Fields fields(previous);
        readSummary(summary, fields);
        // The opponents may stand beside the summary or inside it; the outer list wins when both
        // exist.
        const Fields& holder = payload.find("tab_adv_precedente") ? payload : fields;
        for (const Json& entry : holder.listOrEmpty("tab_adv_precedente"))
            opponents << readPeriodOpponent(Fields(entry));
    });
    // A period without any play has no summary worth a screen.
    if (std::accumulate(summary.cbegin(), summary.cend(), qint64(0)) < 1)
        return;
    thePlayers().InfosPeriodePrecedente = summary;
    thePlayers().PlayersPeriodePrecedente = opponents;
    theConnection().OnCnxInfosPeriodePrecedente.raise(0);
}

void readCurrentPeriod(const Json& current) {
    PlayersManager::InfosPeriode summary;
    // The server writes an empty object as an empty array.
    if (!current.empty())
        readSummary(summary, Fields(current));
    // Stored even when empty, which replaces the older summary, but only a summary with at least
    // one key raises the event. Unlike the previous period, one whose values are all 0 is still
    // announced.
    thePlayers().InfosPeriodeEncours = summary;
    if (!summary.isEmpty())
        theConnection().OnCnxInfosPeriodeEncours.raise(0);
}

void retourDemandeInfosPeriode(const Json& payload) {
    thePlayers().InfosPeriodePrecedente.reset();
    thePlayers().PlayersPeriodePrecedente.clear();
    const Fields periods(payload);
    if (const Json* previous = periods.find("tab_precedente"))
        readPreviousPeriod(*previous, periods);
    if (const Json* current = periods.find("tab_encours"))
        readCurrentPeriod(*current);
}

} // namespace

void retourInfosPeriode(const Json& envelope) {
    // Saved under the local player's code before the error check, so a refused request 21 updates
    // it too.
    DataStorage::SetString("debut_periode_" + localPlayer().Code, theConnection().globalsdatedebut);
    if (subRequestError(envelope, 21) == 0)
        parsePayloads(envelope, {{21, retourDemandeInfosPeriode}});
    completeDeferredLogin();
}
