/*
 * Posts the requests about the player's account: password, profile, consent, language, country,
 * invitation and golds. Local builders turn the arguments into JSON, which goes into a batch keyed
 * by sub-request number. Each batch is handed to send() with the function that will read its
 * answer, so nothing here waits for a result.
 */
#include "net/connexions.h"

#include "core/config/settings.h"
#include "model/players/players_manager.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

Json CnxDemandeModifProfil(std::optional<QDate> dnaiss, const QString& mdp, const QString& pseudo,
                           const QString& email) {
    // A missing date becomes an invalid QDate, whose text is empty, so the loop below drops it
    // like any other empty value. An edit of the pseudo alone, to "Ana", gives {"pseudo": "Ana"}.
    const std::pair<const char*, QString> values[] = {
        {"dnaiss", dnaiss.value_or(QDate()).toString(Qt::ISODate)}, {"mdp", mdp}, {"pseudo", pseudo}, {"email", email}};
    Json parameters = Json::object();
    for (const auto& [key, value] : values)
        if (!value.isEmpty())
            parameters[key] = value;
    return parameters;
}

Json CnxDemandePassOublie(const QString& email) {
    return {{"email", email}, {"segment", Settings::segmentId()}};
}

Json CnxDemandeChangeLangue(const QString& langue) {
    return {{"langue", langue}};
}

Json CnxDemandeChangePays(const QString& pays, bool volontaire) {
    return {{"code_pays", pays}, {"volontaire", flagText(volontaire)}};
}

Json CnxDemandeInviteAmi(const QString& idavant, const QString& idapres) {
    // The first id travels as "token", the second as "idfb". Both are strings, so swapped
    // arguments would still compile.
    return {{"token", idavant}, {"idfb", idapres}};
}

} // namespace

void Connexions::CnxPassOublie(const QString& email) {
    send("CnxPassOublie", {{"53", CnxDemandePassOublie(email)}}, retourPassOublie);
}

void Connexions::CnxModifProfil(std::optional<QDate> dnaiss, const QString& pass, const QString& pseudo,
                                const QString& email) {
    // Stored before the post leaves, so they are in place when the answer comes. All four are
    // overwritten, so a field left empty in this edit is empty here too. CnxConnexion shares
    // emailtmp and passtmp.
    emailtmp = email;
    passtmp = pass;
    pseudotmp = pseudo;
    naisstmp = dnaiss;
    send("CnxModifProfil",
         {{"54", CnxDemandeModifProfil(dnaiss, pass, pseudo, email)}, {"83", CnxDemandeOptin(PlayersManager::optin)}},
         retourModifProfil);
}

void Connexions::CnxProfil(int notif, const QString& tokenpush, int autoriseMessagerie) {
    send("CnxProfil", {{"18", CnxDemandeProfil(notif, tokenpush, autoriseMessagerie)}}, retourProfil);
}

void Connexions::CnxOptin() {
    // With a router, even an idle one, the transport still reads the rest of the envelope.
    send("CnxOptin", {{"83", CnxDemandeOptin(PlayersManager::optin)}}, [](const Json&) {});
}

void Connexions::CnxChangeLangue(const QString& langue) {
    // Playlists and promos are requested in the same batch, so one answer brings them along with
    // the language change.
    send("CnxChangeLangue",
         {{"14", CnxDemandeChangeLangue(langue)}, {"69", CnxDemandePlaylists()}, {"7", CnxDemandePromos()}},
         retourChangeLangue);
}

void Connexions::CnxChangePays(const QString& pays, bool volontaire) {
    send("CnxChangePays", {{"31", CnxDemandeChangePays(pays, volontaire)}}, retourChangePays);
}

void Connexions::CnxInviteAmi(const QString& idavant, const QString& idapres) {
    // This label differs from the method's name; a listener of OnPostFailed sees
    // "CnxInviteJoueur".
    send("CnxInviteJoueur", {{"30", CnxDemandeInviteAmi(idavant, idapres)}}, retourInviteAmi);
}

void Connexions::CnxGolds(int credit, int debit, const QString& lib, const StoreReceipt& receipt) {
    send("CnxGolds", {{"1", CnxDemandeGolds(credit, debit, lib, receipt)}}, retourGolds);
}
