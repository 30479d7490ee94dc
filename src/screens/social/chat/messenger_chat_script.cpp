/*
 * Runs one conversation with the player set in opponent. start() fills in the header, prepares the
 * bubbles and asks for the messages; each successful answer adds its bubbles and plans the next
 * poll. Bubbles, whether received or just sent, come back through ChatAreaSystem's event to
 * addBubble(), which enforces the limit and scrolls. Blocking suspends the polling until the
 * server has answered. Play() resumes a saved match, answers the partner's challenge or starts a
 * new one.
 */
#include "screens/social/chat/messenger_chat_script.h"

#include "core/app/game_manager.h"
#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/l10n/country_manager.h"
#include "core/l10n/translate.h"
#include "core/ui/loader/loader_manager.h"
#include "core/ui/popup/error_manager.h"
#include "core/ui/popup/popup_manager.h"
#include "model/match/defi.h"
#include "model/match/match_manager.h"
#include "model/messenger/ks_message.h"
#include "model/messenger/mess_manager.h"
#include "model/players/players_manager.h"
#include "model/shared_sprite.h"
#include "net/connexions.h"
#include "platform/device/console.h"
#include "platform/scene/objects.h"
#include "platform/time/clock.h"
#include "screens/match/rows/player_display.h"
#include "screens/match/widgets/request_panel.h"
#include "screens/match/widgets/show_avatar_manager.h"
#include "screens/social/chat/chat_area_system.h"
#include "screens/social/inbox/messenger_popups.h"

namespace {

constexpr float ScrollDelay = 0.2F;
constexpr float ScrollSeconds = 0.5F;

// How the server refuses a reply to his challenge.
constexpr std::array NotMyTurn{7, 19};
constexpr std::array NoChallenge{9, 20};

constexpr int NoRecipient = 35;

qsizetype maxBubbles() {
    // A negative setting counts as 0, which keeps it usable as a number of messages to take.
    return std::max(0, Settings::Messagerie::maxMessagesDisplayed);
}

QString myName() {
    return GameManager::playersManager->moi->DisplayName();
}

} // namespace

void MessengerChatScript::onEnable() {
    // Nothing is subscribed without a partner or a manager; start() makes the same test and leaves
    // the screen.
    if (!opponent || !MessManager::instance)
        return;
    showAgainOnFailure(*this, globalPanel);
    listen(GameManager::cnx->OnCnxRepondreDefi, &MessengerChatScript::onPlayAnswer);
    listen(ChatAreaSystem::OnMessageAdded, &MessengerChatScript::addBubble);
    listen(ChatAreaSystem::OnTranslationReceived, [this](const OpponentChatAreaBehaviour* bubble) {
        // A translation can change the height of its bubble. The list follows only when that
        // bubble is the last, so a reader further up is not moved.
        if (_messageInstances.endsWith(bubble->object()))
            scrollDown();
    });
    listen(MessManager::instance->OnListMessagesReceived, &MessengerChatScript::showMessages);
    listen(MessManager::instance->OnJoueurBloqued, &MessengerChatScript::onBlockAnswer);
    listen(MessManager::instance->OnMessageSent, [](int code) {
        if (code > 0)
            GameManager::instance()->OpenErrorPopup(code);
    });
}

void MessengerChatScript::onDisable() {
    // Ends the planned poll, which would otherwise go on asking for messages after the screen is
    // left.
    cancelInvoke("updateMessages");
    if (MessManager::instance)
        MessManager::instance->StopListMessages();
}

void MessengerChatScript::start() {
    if (!opponent || !MessManager::instance)
        return GameManager::instance()->GoBack();

    // The server's trace names a failed step by its place in this list.
    const Action steps[] = {
        [this] { prepare(); },
        [this] { applyBlockState(); },
        [this] { badgeScript->SetNotificationCount(GameManager::playersManager->matchCount()); },
        [this] { badgeScript->followMatchCount(); },
        [this] { hideForRequest(globalPanel); },
        [] { MessManager::instance->GetListMessages(opponent); },
    };
    // The steps depend on their order, and the first exception ends the run: if step 1 throws, the
    // badge is not set and the messages are not requested.
    for (int step = 0; step < std::ssize(steps); ++step) {
        try {
            steps[step]();
        } catch (const std::exception& failure) {
            return reportFailure(step, failure);
        }
    }
}

void MessengerChatScript::prepare() {
    inputField->setCharacterLimit(Settings::Messagerie::messageCharacterLimit);
    // Must come before the first message is shown, since it empties the translation state left by
    // the previous chat.
    ChatAreaSystem::Initialize();
    countryFlag->setSprite(flagOf(opponent));
    countryCode->setText(opponent->Pays().toUpper());
    playerName->setText(opponent->DisplayName().toUpper());
    _avatar.show(opponent, avatarIcon);
    ShowAvatarManager::bind(avatarDetail, opponent, true);
}

void MessengerChatScript::reportFailure(int step, const std::exception& failure) {
    // Written locally and also sent to the server. Then the header gets neutral values, because
    // the failed step may have left it half filled.
    Console::error(QString("[Messagerie] Erreur : %1\n%2").arg(step).arg(failure.what()));
    GameManager::cnx->CnxTraceBug(QString("[Messagerie] Erreur #%1 : %2").arg(step).arg(failure.what()));
    countryFlag->setSprite(CountryManager::instance()->defaultFlag);
    countryCode->setText({});
    avatarIcon->setSprite(sharedSprite(&ResourcesManager::avatarAnonyme));
    playerName->setText({});
    LoaderManager::Stop();
    PopupManager::instance->Open(translate("Error"), translate("DefaultError"),
                                 sharedSprite(&ResourcesManager::warningIcon), {.action = ErrorManager::defaultAction},
                                 {}, ErrorManager::defaultAction);
}

void MessengerChatScript::applyBlockState() {
    // Set first, as the two lines below read it back. Every state other than blocked by me leaves
    // the input usable.
    setBlocked(MessManager::GetEtat(opponent) == MessManager::Etat::BlacklisteParMoi);
    inputField->setInteractable(!blocked());
    sendMessageButton->setInteractable(!blocked());
}

void MessengerChatScript::showMessages(int code) {
    // At a refresh, the loader is another request's.
    if (!std::exchange(_opened, true)) {
        globalPanel->setVisible(true);
        LoaderManager::Stop();
    }
    // Leaves before planRefresh(), so a failed answer plans no further poll from here.
    if (code != 0)
        return GameManager::instance()->OpenErrorPopup(code);
    // Takes the messages out of the manager, so that the next answer does not find these again and
    // show them twice.
    const QList<KSMessagePtr> messages = std::exchange(MessManager::instance->listMessages, {});
    // Older ones would be pushed out at once.
    for (const KSMessagePtr& message : messages.last(std::min(messages.size(), maxBubbles()))) {
        // "adv" marks the partner's messages; any other value is shown as mine.
        if (message->Exp == "adv")
            ChatAreaSystem::InstantiateOpponent(opponentPrefab, bubbleParent, opponent->DisplayName(), message);
        else
            ChatAreaSystem::InstantiatePlayer(playerPrefab, bubbleParent, myName(), message->Dh, message->Texte);
    }
    planRefresh();
}

void MessengerChatScript::planRefresh() {
    // Drops a poll that is already planned, so that calls from showMessages() and onBlockAnswer()
    // never leave two running side by side. A blocked partner is not polled at all.
    cancelInvoke("updateMessages");
    if (!blocked())
        invoke("updateMessages", Settings::Messagerie::NbSecondes, [] { MessManager::instance->MajListMessages(); });
}

void MessengerChatScript::addBubble(QQuickItem* bubble) {
    _messageInstances.append(bubble);
    // With a limit of 50, the 51st bubble removes the first. A bubble destroyed here may still
    // await its translation, which ChatAreaSystem allows for.
    while (_messageInstances.size() > maxBubbles())
        destroy(_messageInstances.takeFirst());
    setEmpty(false);
    scrollDown();
}

void MessengerChatScript::scrollDown() {
    // Each new bubble restarts the delay, so a batch of ten causes one glide, 0.2 seconds after
    // the last of them.
    cancelInvoke("scrollDownTween");
    invoke("scrollDownTween", ScrollDelay, [this] { Q_EMIT scrollRect->glideToBottom(ScrollSeconds); });
}

void MessengerChatScript::SendMessageAction() {
    const QString text = inputField->text();
    if (text.isEmpty())
        return;
    // On failure the text stays in the field, ready to be sent again.
    if (!MessManager::instance->EnvoyerMessage(text))
        return GameManager::instance()->OpenErrorPopup(NoRecipient);
    // The bubble appears without waiting for OnMessageSent. The time is given in UTC because
    // makeBubble() converts from UTC to local time.
    ChatAreaSystem::InstantiatePlayer(playerPrefab, bubbleParent, myName(), Clock::utcNow(), text);
    inputField->setText({});
}

void MessengerChatScript::BlacklistOpponentAction() {
    // The new state is fixed when the question is asked, so the request does what the player was
    // shown even if blocked() changes before he confirms.
    confirmInMessenger(blocked() ? "BlacklistError" : "PopupBloquerMessTexte", [this, block = !blocked()] {
        // No poll may run during the request; onBlockAnswer() plans the next one.
        cancelInvoke("updateMessages");
        hideForRequest(globalPanel);
        MessManager::instance->BloquerJoueurMessagerie(opponent, block);
    });
}

void MessengerChatScript::onBlockAnswer(int code) {
    globalPanel->setVisible(true);
    if (requestSucceeded(code))
        applyBlockState();
    // Also after a refusal, which leaves the conversation as it was.
    planRefresh();
}

void MessengerChatScript::Play() {
    MatchManager& match = *MatchManager::instance();
    match.creationType = MatchManager::CreationType::Messenger;
    // Coming from the results with no previous results stored, Play() only returns to that scene.
    if (Scenes::previousSceneName == "GameQuizResults" && !match.previousResults)
        return Scenes::GoBack();

    // A Facebook friend whom the server has not named has no challenge to answer.
    if (opponent->Code.isEmpty())
        return challenge();

    hideForRequest(globalPanel);
    const PlayerList saved = Player::Recupere();
    // A saved player with the partner's code takes precedence over a reply to his challenge. The
    // reply's outcome arrives in onPlayAnswer().
    if (const auto found = std::ranges::find(saved, opponent->Code, &Player::Code); found != saved.end())
        MatchManager::PlayAction(*found, true);
    else
        opponent->RepondreDefi();
}

void MessengerChatScript::challenge() {
    // Repeated here because onPlayAnswer() also calls this, after an answer and not straight from
    // a press.
    hideForRequest(globalPanel);
    MatchManager::PlayAction(opponent, false);
}

void MessengerChatScript::onPlayAnswer(int code) {
    if (code == 0) {
        const DefiPtr defi = GameManager::playersManager->DefiEnCours;
        // The match needs its player and playlist before it is launched; the playlist is null when
        // there is no current challenge.
        MatchManager::instance()->player = opponent;
        MatchManager::instance()->playlist = defi ? defi->LaPlaylist : nullptr;
        MatchManager::LaunchMatch();
    } else if (std::ranges::count(NotMyTurn, code) > 0) {
        // Codes 7 and 19 only inform the player. Codes 9 and 20 mean there is nothing to reply to,
        // so a new challenge starts instead; any other code, such as 5, opens the error popup.
        informOfMessenger("PasAMonTourError");
    } else if (std::ranges::count(NoChallenge, code) > 0) {
        challenge();
    } else {
        GameManager::instance()->OpenErrorPopup(code, true);
    }
}
