#include "model/catalogue/movie.h"

#include "model/json_fields.h"

namespace {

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
    readTextField(detail, "annee", year);
    readTextField(detail, "copyright", copyright);
    readTextField(detail, "alaffiche", alaffiche);
    setPeople(detail, "realisateur", directors);
    setPeople(detail, "acteurs", actors);
    setPeople(detail, "interpretes", singers);
    setPeople(detail, "compositeurs", composers);
    complete = true;
}
