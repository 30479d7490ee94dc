/*
 * Keeps the messenger's lists, its open conversation and its pending requests, and turns the
 * server's answers into its own events. The answer to a deletion, a block or a switch is only a
 * code, so what it concerns waits in a field that the handler applies when the code is 0, before
 * raising the event. A conversation is opened by GetListMessages(), refreshed by MajListMessages()
 * and ended by StopListMessages().
 */
#include "model/messenger/mess_manager.h"

#include "core/app/game_manager.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/storage/data_storage.h"
#include "model/players/players_manager.h"
#include "net/connexions.h"

namespace {

// The types of a block request.
constexpr int unblockMessages = -1;
constexpr int blockMessages = 1;
constexpr int blockMatches = 2;

// My code is part of the key, so two accounts on one device keep separate choices; `moi` must be
// set before this is called.
QString messagesAllowedKey() {
    return "messagesOK_" + GameManager::playersManager->moi->Code;
}

} // namespace

void MessManager::Create() {
    if (!instance)
        addComponent<MessManager>(createKeptObject("MessManager"));
}

void MessManager::awake() {
    // A second messenger destroys its own object and leaves the first in place. That is why
    // onDestroy() clears `instance` only when it points to the object being destroyed.
    if (instance) {
        destroy(object());
        return;
    }
    instance = this;
    keepAcrossScenes(object());
}

void MessManager::onDestroy() {
    if (instance == this)
        instance = nullptr;
}

void MessManager::start() {
    // With nothing stored the field keeps its -1, meaning not set; "1" gives 1 and any other text
    // gives 0.
    if (const QString allowed = DataStorage::GetString(messagesAllowedKey()); !allowed.isEmpty())
        _messagesAutorized = allowed == "1" ? 1 : 0;
    _quotaTrad = Settings::Messagerie::quotaTrad;
}

void MessManager::onEnable() {
    Connexions& cnx = *GameManager::cnx;
    listen(cnx.OnCnxEffacerMessage, &MessManager::onMessageDeleted);
    listen(cnx.OnCnxBloquerJoueur, &MessManager::onJoueurBloqued);
    listen(cnx.OnCnxProfil, &MessManager::onProfilReceived);
    // A switch lost on the way gets no answer, and another profile answer must not apply it.
    listen(cnx.OnPostFailed, [this](const QString&, int post) {
        if (post == _switchPost)
            _pendingSwitchOff.reset();
    });
    listen(cnx.OnCnxListExpediteurs, [this](int code) { OnListExpediteursReceived.raise(code); });
    listen(cnx.OnCnxGetMessages, [this](int code) {
        if (code != 0)
            Log::Info("ListMessagesReceived err=" + QString::number(code));
        OnListMessagesReceived.raise(code);
    });
    listen(cnx.OnCnxEnvoiMessage, [this](int code) {
        Log::Info("MessageSent err=" + QString::number(code));
        OnMessageSent.raise(code);
    });
    listen(cnx.OnCnxGetMessagesAmis, [this](int code) {
        Log::Info("NbMessagesAmisFBGetted err=" + QString::number(code));
        OnMessagesAmisGetted.raise(code);
    });
}

void MessManager::GetListExpediteurs() {
    // Emptied before the request because AddExpediteur() only appends; the senders of an earlier
    // request would otherwise appear twice.
    listExpediteurs.clear();
    GameManager::cnx->CnxListExpediteurs();
}

void MessManager::AddExpediteur(const PlayerPtr& player) {
    if (player)
        listExpediteurs.append(player);
}

void MessManager::EffacerMessage(const PlayerPtr& player) {
    if (!player)
        return;
    _playerToDelete = player;
    GameManager::cnx->CnxEffacerMessage(player->Code);
}

void MessManager::onMessageDeleted(int code) {
    // The sender leaves the list only once the server has agreed; after a refusal the list stays
    // as it was, and the code is passed on either way.
    if (code == 0)
        listExpediteurs.removeOne(std::exchange(_playerToDelete, nullptr));
    OnMessageDeleted.raise(code);
}

void MessManager::GetNbMessagesAmisFB() {
    GameManager::cnx->CnxGetMessagesAmis();
}

void MessManager::GetListMessages(const PlayerPtr& player) {
    listMessages.clear();
    if (!player)
        return;
    interlocuteur = player;
    interlocodejoueur = player->Code;
    interloidfb = player->Code.isEmpty() ? player->getIDFB() : QString();
    GameManager::cnx->CnxGetMessages(interlocodejoueur, interloidfb, 0);
    // From here on MajListMessages() may ask for more, until StopListMessages() turns this off.
    boucleListeMessage = true;
}

// Only a code is known here, so `interlocuteur` and the refresh flag keep their values.
void MessManager::GetListMessages(const QString& playerCode) {
    listMessages.clear();
    interlocodejoueur = playerCode;
    interloidfb.clear();
    GameManager::cnx->CnxGetMessages(interlocodejoueur, interloidfb, 0);
}

// Unlike the opening, a refresh does not empty `listMessages`: the chat screen may not have taken
// all of them yet.
void MessManager::MajListMessages() {
    if (!boucleListeMessage)
        return;
    if (interlocodejoueur.isEmpty() && interloidfb.isEmpty())
        Log::Warn("[MessManager]\nMajListMessages: `interlocodejoueur` et `interloidfb` sont vides.");
    else
        GameManager::cnx->CnxGetMessages(interlocodejoueur, interloidfb, 1);
}

void MessManager::StopListMessages() {
    boucleListeMessage = false;
    interlocuteur = nullptr;
    interlocodejoueur.clear();
    interloidfb.clear();
}

void MessManager::SetInterlocuteurCode(const QString& code) {
    interlocodejoueur = code;
    // A partner known only by his Facebook id gets his code here. EnvoyerMessage() refuses a
    // partner without one, so this is what makes writing to him possible.
    if (interlocuteur)
        interlocuteur->Code = code;
}

bool MessManager::EnvoyerMessage(const QString& text) {
    if (!interlocuteur || interlocuteur->Code.isEmpty() || text.isEmpty())
        return false;
    GameManager::cnx->CnxEnvoiMessage(interlocuteur->Code, text);
    return true;
}

void MessManager::BloquerJoueurMessagerie(const PlayerPtr& player, bool block) {
    if (!player)
        return;
    // A request that failed on the way got no answer, and this one's must not be applied to its player.
    _playerToBlacklist = block ? player : nullptr;
    _playerToDeBlacklist = block ? nullptr : player;
    GameManager::cnx->CnxBloquerJoueur(player->Code, block ? blockMessages : unblockMessages);
}

void MessManager::BloquerJoueurJeu(const PlayerPtr& player) {
    if (!player)
        return;
    // A match block leaves NbMess alone, but its answer reaches onJoueurBloqued() too, which must
    // then find no player to change.
    _playerToBlacklist = _playerToDeBlacklist = nullptr;
    GameManager::cnx->CnxBloquerJoueur(player->Code, blockMatches);
}

void MessManager::onJoueurBloqued(int code) {
    // He is forgotten after a refusal too, or the next answer would be applied to him.
    const bool blocking = _playerToBlacklist != nullptr;
    const PlayerPtr player = std::exchange(blocking ? _playerToBlacklist : _playerToDeBlacklist, nullptr);
    // Blocking sets NbMess to -998, which GetEtat() reads as BlacklisteParMoi. Unblocking sets it
    // to 0, read as ZeroMess, so the chat can be opened.
    if (code == 0 && player)
        player->NbMess = blocking ? blacklistedByMe : 0;
    OnJoueurBloqued.raise(code);
}

void MessManager::BloquerMessagerie(bool off) {
    _pendingSwitchOff = off;
    // The server is told whether the messenger is on, the opposite of `off`: true sends 0, false
    // sends 1.
    GameManager::cnx->CnxProfil(0, {}, off ? 0 : 1);
    // Must directly follow CnxProfil(): with another request in between, lastPost() would name
    // that one, and the failure handler would watch the wrong post.
    _switchPost = GameManager::cnx->lastPost();
}

void MessManager::onProfilReceived(int code) {
    // Other profile requests have the same answer.
    const auto off = std::exchange(_pendingSwitchOff, std::nullopt);
    if (!off)
        return;
    // Switching off sets my own NbMess to -997, which makes isEnabled() false; switching on starts
    // again from 0 unread messages. A refusal changes nothing but is still announced.
    if (code == 0)
        setNbMessagesNonLus(*off ? messengerOff : 0);
    OnMessagerieBloqued.raise(code);
}

int MessManager::AutoriseMessages(bool allowed) {
    _messagesAutorized = allowed ? 1 : 0;
    DataStorage::SetString(messagesAllowedKey(), QString::number(_messagesAutorized));
    return _messagesAutorized;
}

void MessManager::ClearAutoriseMessages() {
    // The key is deleted rather than set to "-1", which start() would read as 0, a refusal,
    // instead of not set.
    DataStorage::DeleteKey(messagesAllowedKey());
    _messagesAutorized = -1;
}
