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
        if (ami->InvitableFriend)
            continue;
        if (ami->getIDFB().isEmpty())
            codes << ami->Code;
        else
            facebookIds << ami->getIDFB();
    }
    return {{"lst_idfb", facebookIds.join(',')}, {"lst_code", codes.join(',')}};
}

} // namespace

void Connexions::CnxGetMessagesAmis() {
    send("CnxGetMessagesAmis", {{"55", CnxDemandeGetMessagesAmis()}}, retourGetMessagesAmis);
}

void Connexions::CnxListExpediteurs() {
    send("CnxListExpediteurs", {{"56", noParameters()}, {"59", noParameters()}}, retourListExpediteurs);
}

void Connexions::CnxGetMessages(const QString& codejoueur, const QString& idfb, int maj) {
    const Json parameters{{"code_adv", codejoueur}, {"id_fb", idfb}, {"maj", QString::number(maj)}};
    send("CnxGetMessages", {{"58", parameters}, {"59", noParameters()}}, retourGetMessages);
}

void Connexions::CnxEnvoiMessage(const QString& codejoueur, const QString& message) {
    send("CnxEnvoiMessage", {{"60", {{"code_adv", codejoueur}, {"msg", message}}}}, retourEnvoiMessage);
}

void Connexions::CnxEffacerMessage(const QString& codejoueur) {
    send("CnxEffacerMessage", {{"57", {{"code_adv", codejoueur}}}}, retourEffacerMessage);
}

void Connexions::CnxBloquerJoueur(const QString& codejoueur, int type) {
    send("CnxBloquerJoueur", {{"61", {{"code_adv", codejoueur}, {"block", QString::number(type)}}}},
         retourBloquerJoueur);
}

void Connexions::CnxSendStatTradMess(const QString& id, const QString& source, const QString& target,
                                     const QString& texte, int len) {
    const Json parameters{{"id_mess", id}, {"source", source}, {"target", target}, {"text", texte}, {"nb_cars", len}};
    send("CnxSendStatTradMess", {{"64", parameters}}, retourSendStatTradMess);
}
