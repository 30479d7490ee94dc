/*
 * Answers a translation request from what the message already holds, and otherwise leaves it to
 * the messenger, which stores the result back in the message. Language codes are lowered before
 * they serve as keys, so "FR" and "fr" find the same text.
 */
#include "model/messenger/ks_message.h"

#include "core/app/game_manager.h"
#include "model/messenger/mess_manager.h"
#include "net/connexions.h"

KSMessage::KSMessage(QString exp, QString texte, QDateTime dh, QString messageId)
    : Exp(std::move(exp)), Texte(std::move(texte)), Dh(std::move(dh)), id(std::move(messageId)) {}

void KSMessage::RequestTraduction(const QString& target) {
    if (!MessManager::instance)
        return;
    // A translation already held is announced with code 0, without a new request or a price.
    if (Traductions.contains(target.toLower()))
        MessManager::instance->DispatchOnTradReceived(0);
    else
        MessManager::instance->RequestGoogleTrad(shared_from_this(), target.toLower());
}

void KSMessage::SendStatTradMess(const QString& target) const {
    // The length is in UTF-16 units, so a character outside the basic plane counts as 2.
    GameManager::cnx->CnxSendStatTradMess(id, SourceLanguage, target, GetTraduction(target), int(Texte.size()));
}

QString KSMessage::ToString() const {
    return QString("[%1] %2: %3 (%4)").arg(Dh.toString("yyyy-MM-dd HH:mm:ss"), Exp, Texte, SourceLanguage);
}
