#pragma once

#include "net/store_receipt.h"
#include "platform/data/json.h"

// The builders of the sub-requests that travel in several batches; each other builder sits beside its sender.
// The server tells a text from a number and sees the order of the keys.

// Without arguments it only reads the balance.
Json CnxDemandeGolds(int credit = 0, int debit = 0, const QString& libelle = {}, const StoreReceipt& receipt = {});
// With `autoriseMessagerie` -1 it carries the push choice, else the messenger switch.
Json CnxDemandeProfil(int notif, const QString& tokenpush, int autoriseMessagerie);
Json CnxDemandeInfosJoueurs();
Json CnxDemandeOptin(bool optin);
Json CnxDemandeLobby();
Json CnxDemandeNbDefisEnAttente();
Json CnxDemandePlaylists();
Json CnxDemandePromos();

inline QString flagText(bool flag) {
    return flag ? "1" : "0";
}

// An object that holds the entries under "0", "1", "2"…
Json numbered(const std::vector<Json>& entries);

// The sub-request error of that code: 0 when it is absent or null. Throws on one that is no number.
int subRequestError(const Json& envelope, int code);
