/*
 * Fills the movie sheet currently shown and rebuilds the list of favourites. The sheet must exist
 * before its answer arrives, since the handler completes it in place, while the favourites are
 * created anew from their answer. Links are added to both, without an address for the single sheet
 * and with one for the favourites.
 */
#include "core/util/read_as.h"
#include "model/match/fiche_film.h"
#include "responses/envelope.h"
#include "responses/links.h"

namespace {

// Three cases: no text keeps the names, empty text clears them, and "A,B" gives two names. Empty
// text is handled apart because splitting it would give a list with one empty name.
void assignNames(QStringList& names, const std::optional<QString>& text) {
    if (text)
        names = text->isEmpty() ? QStringList() : text->split(',');
}

void retourDemandeFicheFilm(const Json& payload) {
    const Fields fields(payload);
    // This copy of the pointer keeps the sheet alive while it is filled, even if the shared one is
    // replaced.
    const FicheFilmPtr sheet = thePlayers().FicheDuFilm;
    ReadAs::require(sheet != nullptr, "a movie sheet to fill");
    assign(sheet->Titre, fields.text("titre"));
    assign(sheet->Annee, fields.text("annee"));
    assignNames(sheet->Realisateurs, fields.text("realisateur"));
    assignNames(sheet->Acteurs, fields.text("acteurs"));
    assign(sheet->Copyright, fields.text("copyright"));
    assign(sheet->Jaime, fields.flag("jaime"));
    assign(sheet->IdMusique, fields.text("id_musique"));
    assign(sheet->LibMusique, fields.text("lib_musique"));
    assignNames(sheet->Interpretes, fields.text("interpretes"));
    assignNames(sheet->Compositeurs, fields.text("compositeurs"));
    forEachEntry(fields.listOrEmpty("tab_liens"),
                 [&](const Fields& link) { addLink(*sheet, link, LinkAddress::Omitted); });
    if (const auto sync = fields.text("synchro"))
        sheet->SetServiceSync(*sync);
    assign(sheet->CopyrightMusic, fields.text("copyright_musique"));
    assign(sheet->Alaffiche, fields.text("alaffiche"));
    sheet->SetStreamingRelatedData(payload);
}

void retourDemandeFavoris(const Json& payload) {
    const Fields fields(payload);
    auto& favourites = thePlayers().Favoris;
    // The old list goes first, so an answer without "tab_jaime" leaves no favourites.
    favourites.clear();
    forEachEntry(fields.listOrEmpty("tab_jaime"), [&](const Fields& entry) {
        const auto film = entry.filledText("id_film");
        // An entry without a film id makes no sheet.
        if (!film)
            return;
        const auto sheet = std::make_shared<FicheFilm>(*film, entry.textOrEmpty("id_musique"));
        sheet->Titre = entry.textOrEmpty("lib_film");
        sheet->LibMusique = entry.textOrEmpty("lib_musique");
        sheet->Jaime = true;
        favourites << sheet;
    });
    // Runs once the sheets exist, because links are attached by position. A failure here is logged
    // and leaves the sheets in the list.
    addLinksByPosition(fields, favourites, LinkAddress::Given,
                       "Erreur interprétation liens des favoris dans demandeFavoris (27) ");
}

} // namespace

void retourFicheFilm(const Json& envelope) {
    routeAnswer(envelope, 13, theConnection().OnCnxFicheFilm, {{13, retourDemandeFicheFilm}});
}

void retourFavoris(const Json& envelope) {
    routeAnswer(envelope, 27, theConnection().OnCnxFavoris, {{27, retourDemandeFavoris}});
}
