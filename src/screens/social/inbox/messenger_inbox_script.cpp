/*
 * Lists the players who wrote to me, a page at a time, and switches the whole messenger on or off.
 * Each request hides globalPanel first, and its answer or an opened error shows it again. The
 * sender list is copied into _senders, from which showPage() cuts the rows; the answer to a
 * deletion takes the same path.
 */
#include "screens/social/inbox/messenger_inbox_script.h"

#include "core/app/game_manager.h"
#include "core/ui/popup/error_manager.h"
#include "model/match/match_manager.h"
#include "model/messenger/mess_manager.h"
#include "screens/match/widgets/request_panel.h"
#include "screens/social/inbox/messenger_popups.h"

void MessengerInboxScript::onEnable() {
    InboxPlayerSystem::Initialize(skin);
    listen(PaginationSystem::OnChangePage, &MessengerInboxScript::showPage);
    listen(ErrorManager::OnOpen, [this] { globalPanel->setVisible(true); });
    if (MessManager* messenger = MessManager::instance) {
        listen(messenger->OnListExpediteursReceived, &MessengerInboxScript::onSendersChanged);
        listen(messenger->OnMessageDeleted, &MessengerInboxScript::onSendersChanged);
        listen(messenger->OnMessagerieBloqued, &MessengerInboxScript::onMessengerSwitched);
    }
}

void MessengerInboxScript::start() {
    // A promotion can name this scene while the module is off.
    if (!MessManager::instance)
        return GameManager::instance()->GoBack();
    badgeScript->followMatchCount();
    applyMessengerState(MessManager::isEnabled());
}

void MessengerInboxScript::applyMessengerState(bool enabled) {
    setMessengerEnabled(enabled);
    messengerDisabledPanel->setVisible(!enabled);
    // Neither the empty notice nor the pager can be right before the new list has arrived, so both
    // stay hidden until onSendersChanged().
    noMessagePanel->setVisible(false);
    paginationBehaviour->mainPanel->setVisible(false);
    clearRows();
    if (enabled) {
        hideForRequest(globalPanel);
        MessManager::instance->GetListExpediteurs();
    }
}

void MessengerInboxScript::onSendersChanged(int code) {
    globalPanel->setVisible(true);
    // A list that arrives once the messenger is off is dropped, or its rows would appear beside
    // the disabled panel.
    if (!requestSucceeded(code) || !messengerEnabled())
        return;
    _senders = MessManager::instance->listExpediteurs;
    PaginationSystem::Execute(paginationBehaviour, int(_senders.size()), ELEMENTS_PER_PAGE);
    noMessagePanel->setVisible(_senders.isEmpty());
    // The list has been replaced whole, so the view restarts at the first page, even after a
    // deletion made on page 3.
    showPage(1);
}

void MessengerInboxScript::showPage(int page) {
    clearRows();
    // Pages count from 1: with 7 senders, page 2 starts at index 5 and mid() gives the 2 that are
    // left.
    for (const PlayerPtr& sender : _senders.mid(qsizetype(page - 1) * ELEMENTS_PER_PAGE, ELEMENTS_PER_PAGE)) {
        const bool unread = MessManager::GetEtat(sender) == MessManager::Etat::UnMess;
        // The sender is captured by value, because _senders may be replaced before the button is
        // pressed.
        const auto erase = [this, sender] { askToDelete(sender); };
        InboxPlayerSystem::Instantiate(senderPrefab, senderParentPanel, unread, sender, erase,
                                       MatchManager::GetChatAction(sender));
    }
}

void MessengerInboxScript::clearRows() {
    InboxPlayerSystem::Reset();
    destroyChildren(senderParentPanel);
}

void MessengerInboxScript::askToDelete(const PlayerPtr& sender) {
    confirmInMessenger("PopupDeleteMessTexte", [this, sender] {
        hideForRequest(globalPanel);
        MessManager::instance->EffacerMessage(sender);
    });
}

void MessengerInboxScript::MessengerButtonAction() {
    const auto flip = [this] {
        hideForRequest(globalPanel);
        // The current state is also the request: true asks to block an enabled messenger, false to
        // open it again.
        MessManager::instance->BloquerMessagerie(messengerEnabled());
    };
    if (messengerEnabled())
        confirmInMessenger("PopupBloqueChatConfirm", flip);
    else
        flip();
}

void MessengerInboxScript::onMessengerSwitched(int code) {
    globalPanel->setVisible(true);
    if (!requestSucceeded(code))
        return;
    // messengerEnabled still holds the state from before the switch, so false here means that the
    // messenger has just come back on. This must precede applyMessengerState(), which changes it.
    if (!messengerEnabled())
        informOfMessenger("MessagerieReactivee");
    applyMessengerState(!messengerEnabled());
}
