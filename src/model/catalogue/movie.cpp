/*
 * Fills a Movie in two steps: the constructor takes what a track record knows, and
 * AddDetailFromJSON later adds the credits from a detail record and marks the film complete.
 */
#include "model/catalogue/movie.h"

#include "model/json_fields.h"

namespace {

constexpr auto SERVER_YEAR = "annee";
constexpr auto SERVER_COPYRIGHT = "copyright";
constexpr auto SERVER_DIRECTOR = "realisateur";
constexpr auto SERVER_ACTORS = "acteurs";
constexpr auto SERVER_SINGERS = "interpretes";
constexpr auto SERVER_COMPOSERS = "compositeurs";
constexpr auto SERVER_ALAFFICHE = "alaffiche";

// An absent key leaves the list alone, while a present but empty one clears it. "A, B" becomes "A"
// and "B". The empty text is tested first because split() would turn it into a list of one empty
// name.
void setPeople(const Json& detail, const std::string& key, QStringList& people) {
    if (!member(detail, key))
        return;
    people.clear();
    if (const QString names = textField(detail, key).value_or(""); !names.isEmpty())
        for (const QString& name : names.split(','))
            people << name.trimmed();
}

} // namespace

Movie::Movie(QString movieId, QString movieTitle, MovieLinks movieLinks)
    : id(std::move(movieId)), title(std::move(movieTitle)), links(std::move(movieLinks)) {}

void Movie::AddDetailFromJSON(const Json& detail) {
    readTextField(detail, SERVER_YEAR, year);
    readTextField(detail, SERVER_COPYRIGHT, copyright);
    readTextField(detail, SERVER_ALAFFICHE, alaffiche);
    setPeople(detail, SERVER_DIRECTOR, directors);
    setPeople(detail, SERVER_ACTORS, actors);
    setPeople(detail, SERVER_SINGERS, singers);
    setPeople(detail, SERVER_COMPOSERS, composers);
    // Set even when the record lacks some fields, so `complete` means that details were received,
    // not that each is filled.
    complete = true;
}
