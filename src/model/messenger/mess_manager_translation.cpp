#include "model/messenger/mess_manager.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "core/ui/popup/popup_manager.h"
#include "model/json_fields.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "net/transfer_limits.h"
#include "platform/http/http_request.h"

namespace {

// Why an answer could not be read, as the log gives it.
enum class Flaw { None = 0, NoText = 381, NoTranslations = 382, WrongType = 383, NoData = 384 };

QString priceAcceptedKey() {
    return "statusTrad_" + GameManager::playersManager->moi->Code;
}

QString serviceUrl(const QString& key, const QString& target, const QString& text) {
    // Each value is escaped, or an "&" in the message would end the text there. With format=text
    // the service returns plain text; as HTML, apostrophes and the like could come back as
    // entities.
    return Settings::Messagerie::GoogleTradURL + "?key=" + escapeUrl(key) + "&format=text&target=" + escapeUrl(target) +
           "&q=" + escapeUrl(text);
}

// Goes down through "data", "translations" and the first element's "translatedText", checking each
// type before it looks inside. The message is changed only after the last check, so a flawed
// answer leaves it untouched. One text is sent, so one translation is read. An empty
// "translations" array gives WrongType; an absent one gives NoTranslations.
Flaw readTranslation(const Json& answer, KSMessage& message, const QString& target) {
    const Json* data = member(answer, "data");
    if (!data)
        return Flaw::NoData;
    if (!data->is_object())
        return Flaw::WrongType;
    const Json* translations = member(*data, "translations");
    if (!translations)
        return Flaw::NoTranslations;
    if (!translations->is_array() || translations->empty() || !translations->front().is_object())
        return Flaw::WrongType;
    const Json* text = member(translations->front(), "translatedText");
    if (!text)
        return Flaw::NoText;
    if (!text->is_string())
        return Flaw::WrongType;

    // `target` must already be in lower case, as KSMessage::RequestTraduction() makes it;
    // GetTraduction() would not find it under another spelling.
    message.Traductions.insert(target, textOf(*text));
    Log::Info("receiveResponseGoogle Traduction reçue pour '" + message.Texte + "' : " + textOf(*text));
    // The detected language is optional: without it the translation still succeeds and
    // SourceLanguage keeps its former value.
    if (const auto language = textField(translations->front(), "detectedSourceLanguage")) {
        message.SourceLanguage = *language;
        Log::Info("receiveResponseGoogle Source Language: " + *language);
    }
    return Flaw::None;
}

// The code that the translation ends with.
int readResponse(const HttpRequest& response, KSMessage& message, const QString& target) {
    if (!response.error().isEmpty()) {
        Log::Info("receiveResponseGoogle ERREUR : " + response.error());
        return MessManager::translationUnreachable;
    }
    Log::Info("receiveResponseGoogle : " + response.text());
    // An answer that cannot be parsed is replaced by an empty Json value and goes through the same
    // checks as the others.
    const Flaw flaw = readTranslation(parseJson(response.text()).value_or(Json()), message, target);
    if (flaw == Flaw::None)
        return 0;
    Log::Info("receiveResponseGoogle ERREUR JSON : " + QString::number(int(flaw)));
    return MessManager::translationUnreadable;
}

} // namespace

void MessManager::InitStatusTrad() {
    // The acceptance is stored under my code, so `moi` must be known before this is called.
    _statusTrad = DataStorage::GetInt(priceAcceptedKey());
    Log::Info("InitStatusTrad, statusTrad=" + QString::number(_statusTrad));
}

int MessManager::GetPrixTrad() const {
    // With a quota of 20, the price is 0 while NbTrads is 19 and prixTrad once it is 20. A quota
    // of 0 or less means that translations are free without limit.
    return isPastQuota() ? Settings::Messagerie::prixTrad : 0;
}

void MessManager::RequestTraduction(const KSMessagePtr& message, const QString& target) {
    if (message)
        message->RequestTraduction(target);
}

QString MessManager::GetTraduction(const KSMessagePtr& message, const QString& target) const {
    return message ? message->GetTraduction(target) : QString();
}

void MessManager::RequestGoogleTrad(const KSMessagePtr& message, const QString& target) {
    if (!isPastQuota())
        startRoutine(receiveResponseGoogle(message, target));
    else if (_statusTrad == 1)
        AchatTrad(message, target);
    else
        askTradPrice(message, target);
}

Action MessManager::declineTrad() {
    return callback([this] { DispatchOnTradReceived(translationDeclined); });
}

void MessManager::askTradPrice(const KSMessagePtr& message, const QString& target) {
    const Action accept = callback([this, message, target] {
        // Kept in memory and in storage, so later translations past the quota go straight to
        // AchatTrad() and the question is not asked again.
        _statusTrad = 1;
        DataStorage::SetInt(priceAcceptedKey(), _statusTrad);
        AchatTrad(message, target);
    });
    const QString text =
        translate("PopupTradQuotaTexte").replace("{x}", QString::number(Settings::Messagerie::prixTrad));
    // Refusing is reported as translationDeclined, so that whoever waits for the translation hears
    // of it.
    PopupManager::instance->Open(translate("PopupMessagerieTitre"), text,
                                 sharedSprite(&ResourcesManager::messengerIcon), {translate("Oui"), accept},
                                 ModalAction{translate("Non"), declineTrad()}, declineTrad());
}

void MessManager::AchatTrad(const KSMessagePtr& message, const QString& target) {
    const int price = Settings::Messagerie::prixTrad;
    // Having exactly the price is enough: at a price of 10, 10 gold goes on and 9 ends as
    // translationDeclined, before any gold is spent or request sent.
    if (GameManager::playersManager->moi->Golds() < price) {
        PopupManager::instance->Open(translate("GoldAccount"), translate("GoldError2"),
                                     sharedSprite(&ResourcesManager::messengerIcon), {translate("Ok"), declineTrad()},
                                     std::nullopt, declineTrad());
        return;
    }
    // Paid before the transfer starts; the routine is the same as for a free translation and knows
    // nothing of the price.
    GameManager::cnx->CnxGolds(0, price, "trad");
    startRoutine(receiveResponseGoogle(message, target));
}

// Both parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Routine MessManager::receiveResponseGoogle(KSMessagePtr message, QString target) {
    // Logged with an empty key, so that the real one stays out of the log.
    Log::Info("RequestGoogleTrad URL : " + serviceUrl({}, target, message->Texte));
    const auto request = HttpRequest::get(serviceUrl(Settings::Messagerie::googleTranslateKey, target, message->Texte),
                                          TransferLimit::Text);
    Routine transfer = HttpRequest::finished(request);
    co_await transfer;

    const int code = readResponse(*request, *message, target);
    DispatchOnTradReceived(code);
    // Only after a success, because the statistic reads the translation and source language that
    // readResponse() has just stored in the message.
    if (code == 0)
        message->SendStatTradMess(target);
}
