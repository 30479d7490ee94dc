/*
 * Builds the posts of the messenger: reading, sending and erasing messages, listing senders,
 * blocking a player and reporting a translated message. Each public method wraps the parameters
 * made by its helper under the sub-request's number and names the router for the answer. Two of
 * them add sub-request 59, so that the number of waiting challenges comes back in the same
 * exchange.
 */
#include "net/connexions.h"

#include "core/app/game_manager.h"
#include "model/players/player.h"
#include "model/players/players_manager.h"
#include "net/sub_requests.h"
#include "responses/routers.h"

namespace {

Json CnxDemandeGetMessagesAmis() {
    QStringList facebookIds;
    QStringList codes;
    for (const PlayerPtr& ami : GameManager::playersManager->moi->getAmis()) {
        // Friends marked InvitableFriend are left out. Any other friend goes into one of the two
        // lists, by Facebook id when there is one and by code when there is none, never into both.
        if (ami->InvitableFriend)
            continue;
        if (ami->getIDFB().isEmpty())
            codes << ami->Code;
        else
            facebookIds << ami->getIDFB();
    }
    // Both fields are sent even when empty. Friends with ids 12 and 34 and one with just the code
    // AB give "12,34" and "AB".
    return {{"lst_idfb", facebookIds.join(',')}, {"lst_code", codes.join(',')}};
}

Json CnxDemandeListExpediteurs() {
    // The sub-request has no parameters, but it still needs an object as its value, and a default
    // Json would be null.
    return Json::object();
}

Json CnxDemandeGetMessages(const QString& codejoueur, const QString& idfb, int maj) {
    // maj goes out as text, like the block type further down, while nb_cars goes out as a number.
    return {{"code_adv", codejoueur}, {"id_fb", idfb}, {"maj", QString::number(maj)}};
}

Json CnxDemandeEnvoiMessage(const QString& codejoueur, const QString& message) {
    return {{"code_adv", codejoueur}, {"msg", message}};
}

Json CnxDemandeEffacerMessage(const QString& codejoueur) {
    return {{"code_adv", codejoueur}};
}

Json CnxDemandeBloquerJoueur(const QString& codejoueur, int type) {
    return {{"code_adv", codejoueur}, {"block", QString::number(type)}};
}

Json CnxDemandeSendStatTradMess(const QString& id, const QString& source, const QString& target, const QString& texte,
                                int len) {
    return {{"id_mess", id}, {"source", source}, {"target", target}, {"text", texte}, {"nb_cars", len}};
}

} // namespace

void Connexions::CnxGetMessagesAmis() {
    send("CnxGetMessagesAmis", {{"55", CnxDemandeGetMessagesAmis()}}, retourGetMessagesAmis);
}

void Connexions::CnxListExpediteurs() {
    send("CnxListExpediteurs", {{"56", CnxDemandeListExpediteurs()}, {"59", CnxDemandeNbDefisEnAttente()}},
         retourListExpediteurs);
}

void Connexions::CnxGetMessages(const QString& codejoueur, const QString& idfb, int maj) {
    send("CnxGetMessages", {{"58", CnxDemandeGetMessages(codejoueur, idfb, maj)}, {"59", CnxDemandeNbDefisEnAttente()}},
         retourGetMessages);
}

void Connexions::CnxEnvoiMessage(const QString& codejoueur, const QString& message) {
    send("CnxEnvoiMessage", {{"60", CnxDemandeEnvoiMessage(codejoueur, message)}}, retourEnvoiMessage);
}

void Connexions::CnxEffacerMessage(const QString& codejoueur) {
    send("CnxEffacerMessage", {{"57", CnxDemandeEffacerMessage(codejoueur)}}, retourEffacerMessage);
}

void Connexions::CnxBloquerJoueur(const QString& codejoueur, int type) {
    send("CnxBloquerJoueur", {{"61", CnxDemandeBloquerJoueur(codejoueur, type)}}, retourBloquerJoueur);
}

void Connexions::CnxSendStatTradMess(const QString& id, const QString& source, const QString& target,
                                     const QString& texte, int len) {
    send("CnxSendStatTradMess", {{"64", CnxDemandeSendStatTradMess(id, source, target, texte, len)}},
         retourSendStatTradMess);
}
