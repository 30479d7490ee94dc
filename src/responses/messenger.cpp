/*
 * Feeds the messenger with senders, conversations and translation counts, and gives friends their
 * unread messages. The handlers that need the messenger do nothing when there is no instance. The
 * envelope functions below route each answer to its event, and two of them also accept payload 59,
 * which refreshes the match count in the same answer. The friends' handler is shared with the
 * login.
 */
#include "model/match/pre_defi.h"
#include "model/messenger/mess_manager.h"
#include "responses/envelope.h"
#include "responses/parsers.h"

namespace {

bool hasOpponent(const QList<PreDefiPtr>& entries, const QString& code) {
    return std::ranges::any_of(entries, [&](const PreDefiPtr& entry) { return entry->Code_adv() == code; });
}

void retourDemandeListExpediteurs(const Json& payload) {
    if (!MessManager::instance)
        return;
    forEachEntry(Fields(payload).listOrEmpty("tab_joueurs"), [](const Fields& entry) {
        const PlayerPtr sender = readOpponent(entry);
        sender->setNomPublic(entry.textOrEmpty("nom_adv"));
        sender->NbMess = entry.integer("nb").value_or(0);
        // The values 2 and 1 are those the lobby stores for his turn and mine. The waiting list is
        // tested first, so a sender found in both lists gets 2.
        if (hasOpponent(thePlayers().DefisEnAttente, sender->Code))
            sender->InLobby = 2;
        else if (hasOpponent(thePlayers().DefisAJouer, sender->Code))
            sender->InLobby = 1;
        MessManager::instance->AddExpediteur(sender);
    });
}

void retourDemandeGetMessages(const Json& payload) {
    MessManager* messenger = MessManager::instance;
    if (!messenger)
        return;
    const Fields conversation(payload);
    // With a conversation open with "B7", an answer for "A12" is dropped whole. If no partner is
    // set or his code is still empty, the code in the answer becomes the partner's.
    if (const auto code = conversation.text("code_adv")) {
        // A late answer for the previous conversation would send my next messages to its partner.
        if (messenger->interlocuteur && !messenger->interlocodejoueur.isEmpty() &&
            *code != messenger->interlocodejoueur)
            return;
        messenger->SetInterlocuteurCode(*code);
    }
    assign(messenger->NbTrads, conversation.integer("cota_ec"));
    int count = 0;
    // The date is required, so a message without one is not added. The counter rises only after
    // AddMessage has returned and therefore covers messages really handed over.
    forEachEntry(conversation.listOrEmpty("tab_msg"), [&](const Fields& message) {
        messenger->AddMessage(std::make_shared<KSMessage>(message.textOrEmpty("exp"), message.textOrEmpty("msg"),
                                                          message.required(&Fields::dateTime, "dh"),
                                                          message.textOrEmpty("id")));
        ++count;
    });
    // Called even when the list is absent or empty, with a count of 0.
    messenger->SetNbNouveauxMessages(count);
}

void retourDemandeSendStatTradMess(const Json& payload) {
    if (MessManager::instance)
        assign(MessManager::instance->NbTrads, Fields(payload).integer("cota_ec"));
}

} // namespace

void retourDemandeGetMessagesAmis(const Json& payload) {
    // The list is local, but its elements point to the friends themselves, so what is written
    // through them outlasts this function.
    const PlayerList friends = localPlayer().getAmis();
    Log::Info(serverTag, "retourDemandeGetMessagesAmis nombre d'amis FB={0}", friends.size());
    forEachEntry(Fields(payload).listOrEmpty("tab_joueurs"), [&](const Fields& entry) {
        // Both values are read before the search, so a friend is not left with a new code and an
        // old count if reading one of them throws.
        const QString code = entry.textOrEmpty("code_adv");
        const int messages = entry.integer("msg").value_or(0);
        // The projection is applied to shared pointers; the standard library dereferences them
        // before calling getIDFB.
        const auto found = std::ranges::find(friends, entry.textOrEmpty("idfb_adv"), &Player::getIDFB);
        if (found == friends.end())
            return;
        (*found)->Code = code;
        (*found)->NbMess = messages;
    });
}

void retourGetMessagesAmis(const Json& envelope) {
    routeAnswer(envelope, 55, theConnection().OnCnxGetMessagesAmis, {{55, retourDemandeGetMessagesAmis}});
}

void retourListExpediteurs(const Json& envelope) {
    routeAnswer(envelope, 56, theConnection().OnCnxListExpediteurs,
                {{56, retourDemandeListExpediteurs}, {59, retourDemandeNbDefisEnAttente}});
}

void retourGetMessages(const Json& envelope) {
    routeAnswer(envelope, 58, theConnection().OnCnxGetMessages,
                {{58, retourDemandeGetMessages}, {59, retourDemandeNbDefisEnAttente}});
}

// No payload is read here: the outcome alone is of interest, as for sending a message and blocking
// a player below.
void retourEffacerMessage(const Json& envelope) {
    routeAnswer(envelope, 57, theConnection().OnCnxEffacerMessage);
}

void retourEnvoiMessage(const Json& envelope) {
    routeAnswer(envelope, 60, theConnection().OnCnxEnvoiMessage);
}

void retourBloquerJoueur(const Json& envelope) {
    routeAnswer(envelope, 61, theConnection().OnCnxBloquerJoueur);
}

// Raises no event. On an error the former translation count stays.
void retourSendStatTradMess(const Json& envelope) {
    if (subRequestError(envelope, 64) == 0)
        parsePayloads(envelope, {{64, retourDemandeSendStatTradMess}});
}
