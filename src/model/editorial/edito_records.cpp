/*
 * Turns JSON objects into three kinds of editorial records and those records into text. Each
 * CreateFromJSON hands mapRecord a table that pairs a JSON key with the member it fills, so a new
 * field takes an entry there as well as a member. Only the chart row needs a second step, for its
 * list of store links.
 */
#include "model/editorial/edito_records.h"

#include "model/json_fields.h"

namespace {

template <class Record>
using Fields = std::initializer_list<std::pair<const char*, QString Record::*>>;

// Record has to be named at the call, since it can't be deduced from the nested braces of the
// table. A number in the JSON arrives as its text form.
template <class Record>
std::optional<Record> mapRecord(const Json& object, Fields<Record> fields) {
    if (!object.is_object())
        return {};
    Record record;
    for (const auto& [key, field] : fields)
        readTextField(object, key, record.*field);
    return record;
}

} // namespace

std::optional<EventInfo> EventInfo::CreateFromJSON(const Json& object) {
    return mapRecord<EventInfo>(object, {{"title", &EventInfo::title},
                                         {"text", &EventInfo::text},
                                         {"url_poster", &EventInfo::url_poster},
                                         {"link_text", &EventInfo::link_text},
                                         {"link_url", &EventInfo::link_url},
                                         {"country_code", &EventInfo::country_code}});
}

QString EventInfo::ToString() const {
    return QStringList{title, text, url_poster, link_text, link_url, country_code}.join('\n');
}

std::optional<OSTInfo> OSTInfo::CreateFromJSON(const Json& object) {
    return mapRecord<OSTInfo>(object, {{"title", &OSTInfo::title},
                                       {"text", &OSTInfo::text},
                                       {"playlist", &OSTInfo::playlist},
                                       {"url_poster", &OSTInfo::url_poster},
                                       {"url_store", &OSTInfo::url_store},
                                       {"link_text", &OSTInfo::link_text},
                                       {"link_url", &OSTInfo::link_url}});
}

QString OSTInfo::ToString() const {
    return QStringList{title, text, playlist, url_poster, url_store, link_url, link_text}.join('\n');
}

std::optional<TopLikeInfo> TopLikeInfo::CreateFromJSON(const Json& object) {
    auto row = mapRecord<TopLikeInfo>(object, {{"rankNumber", &TopLikeInfo::rankNumber},
                                               {"stateRanking", &TopLikeInfo::stateRanking},
                                               {"title", &TopLikeInfo::title},
                                               {"track", &TopLikeInfo::track},
                                               {"id_musique", &TopLikeInfo::id_musique}});
    // Without the key, links stays unset. With it, links is set even when the list turns out
    // empty, so the two cases can be told apart.
    if (row && member(object, "storeLinks")) {
        row->links.emplace();
        // A link that lacks a field is still added, with an empty string in its place.
        for (const Json& link : listField(object, "storeLinks"))
            row->addLien(textField(link, "id_fournisseur").value_or(""), textField(link, "type").value_or(""));
    }
    return row;
}

void TopLikeInfo::addLien(const QString& fournisseur, const QString& type) {
    if (!links)
        links.emplace();
    // These links carry no address, so the first field stays empty.
    links->append({{}, fournisseur, type});
}

// The links are left out of the text.
QString TopLikeInfo::ToString() const {
    return QStringList{rankNumber, stateRanking, title, track, id_musique}.join('\n');
}
