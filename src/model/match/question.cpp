/*
 * Fills in a question's links, sync service and streaming data, and passes a change of the like on
 * to the server.
 */
#include "model/match/question.h"

#include "core/app/game_manager.h"
#include "model/catalogue/music.h"
#include "model/json_fields.h"
#include "net/connexions.h"

void Question::addLien(const QString& url, const QString& fournisseur, const QString& type) {
    Liens.append({url, fournisseur, type});
}

void Question::SetServiceSync(const QString& word) {
    serviceSync = Music::syncTypes.value(word);
}

void Question::SetStreamingRelatedData(const Json& record) {
    readTextField(record, "url_musique", musicUrl);
    readTextField(record, "url_affiche", posterUrl);
    const Json* duration = member(record, "duree_musique");
    // A missing duration gives -1 and an unreadable one 0; isStreamingMusic() needs more than 0,
    // so it is false for both.
    musicDuration = duration ? intOf(*duration).value_or(0) : -1;
}

bool Question::ClicJaime() {
    Jaime = !Jaime;
    GameManager::cnx->CnxJaime(IdMusique, Jaime);
    return Jaime;
}
