#pragma once

#include "model/records.h"

#include <QDateTime>
#include <QMap>

// One message of a conversation, with the translations received for it.
class KSMessage : public std::enable_shared_from_this<KSMessage> {
public:
    // "adv" when the partner wrote it.
    QString Exp;
    QString Texte;
    QDateTime Dh;
    QString id;
    QString SourceLanguage;
    // By lower-case language code.
    QMap<QString, QString> Traductions;

    KSMessage(QString exp, QString texte, QDateTime dh, QString messageId);

    // Ends with exactly one MessManager::OnTradReceived.
    void RequestTraduction(const QString& target);
    QString GetTraduction(const QString& target) const { return Traductions.value(target.toLower()); }
    void SendStatTradMess(const QString& target) const;

    QString ToString() const;
};
