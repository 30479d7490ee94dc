/*
 * Builds the JSON parameters of sub-requests and reads their error codes back; nothing is sent
 * here. The builders work from their arguments or, for the player lists, from Player, and some
 * need no parameters and return an empty object. numbered() gathers ready entries into one object,
 * and subRequestError() looks up one code in an answer's envelope.
 */
#include "net/sub_requests.h"

#include "model/players/player.h"

Json CnxDemandeGolds(int credit, int debit, const QString& libelle, const StoreReceipt& receipt) {
    constexpr int facebookStore = 3;
    Json parameters{{"credit", credit}, {"debit", debit}, {"libelle", libelle}};
    // Only a positive credit carries the receipt: a debit or a balance read stops here with three
    // keys.
    if (credit <= 0)
        return parameters;
    parameters.update(Json{{"reponse_store_token", receipt.token},
                           {"reponse_store", receipt.transac},
                           {"id_store", receipt.IdStore},
                           {"payment_id", receipt.PaymentIdFB},
                           {"quantity", receipt.QuantityFB},
                           {"status", receipt.StatusFB}});
    if (receipt.IdStore == facebookStore)
        parameters.update(Json{{"amount", receipt.AmountFB}, {"currency", receipt.CurrencyFB}});
    return parameters;
}

Json CnxDemandeProfil(int notif, const QString& tokenpush, int autoriseMessagerie) {
    // Any value but -1 sends the switch alone, and `notif` and `tokenpush` are then ignored.
    if (autoriseMessagerie == -1)
        return {{"notif", QString::number(notif)}, {"token_push", tokenpush}};
    return {{"msg", QString::number(autoriseMessagerie)}};
}

Json CnxDemandeInfosJoueurs() {
    const auto [facebookIds, codes] = Player::getStringLists();
    return {{"lst_idfb", facebookIds}, {"lst_code", codes}};
}

Json CnxDemandeOptin(bool optin) {
    return {{"optin", flagText(optin)}};
}

Json CnxDemandeLobby() {
    return Json::object();
}

Json CnxDemandeNbDefisEnAttente() {
    return Json::object();
}

Json CnxDemandePlaylists() {
    return Json::object();
}

Json CnxDemandePromos() {
    return Json::object();
}

Json numbered(const std::vector<Json>& entries) {
    Json object = Json::object();
    // The size before each insertion is the next free key: 0 for the first entry, then 1, so no
    // key comes twice.
    for (const Json& entry : entries)
        object.push_back({std::to_string(object.size()), entry});
    return object;
}

int subRequestError(const Json& envelope, int code) {
    const std::string key = "err" + std::to_string(code);
    const Json* error = member(envelope, key);
    if (!error || error->is_null())
        return 0;
    // For code 12 this reads "err12"; a value that intOf() cannot turn into a number ends in the
    // throw below.
    if (const auto number = intOf(*error))
        return *number;
    throw std::invalid_argument(key + " is no number");
}
