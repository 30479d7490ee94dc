/*
 * Creates the chat's bubbles and moves the partner's through the states of a translation. The
 * state is static and shared by all bubbles, so Initialize() must run before a chat adds its first
 * one. A press leads from Default to Loading, and the server's answer leads on to Success or an
 * error; another press then returns to Default. While an answer is awaited, the other bubbles'
 * buttons are disabled. The screen learns of new and translated bubbles through the two events.
 */
#include "screens/social/chat/chat_area_system.h"

#include "core/config/settings.h"
#include "core/l10n/culture.h"
#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "model/messenger/ks_message.h"
#include "model/messenger/mess_manager.h"
#include "platform/scene/objects.h"

namespace {

template <class Bubble>
Bubble* makeBubble(QQmlComponent* prefab, QQuickItem* parent, const QString& name, const QDateTime& date,
                   const QString& text) {
    auto* bubble = instantiate<Bubble>(prefab, parent);
    // The date's own time zone is ignored and its figures are read as UTC. 23:30 on the 4th thus
    // shows as 01:30 on the 5th for a player at UTC+2.
    const QDateTime local = QDateTime(date.date(), date.time(), Qt::UTC).toLocalTime();
    bubble->setPlayerNameText(name.toUpper());
    bubble->setDateText(Culture::format(local, Culture::shortDateFormat));
    bubble->setHourText(Culture::format(local, Culture::shortTimeFormat));
    bubble->primaryText->setText(text);
    return bubble;
}

} // namespace

void ChatAreaSystem::Initialize() {
    // Ends the former chat's subscription even if translation has been switched off since.
    _answers.cancel();
    if (Settings::Messagerie::enableTranslationFeature)
        _answers = MessManager::instance->OnTradReceived.add(Owner::app(), onTradReceived);
    _clickableButtons.clear();
    _currentOpponentMessage.reset();
    _playerLanguageCode = LanguageManager::instance->GetLanguageCode();
}

void ChatAreaSystem::InstantiatePlayer(QQmlComponent* prefab, QQuickItem* parent, const QString& name,
                                       const QDateTime& date, const QString& text) {
    OnMessageAdded.raise(makeBubble<PlayerChatAreaBehaviour>(prefab, parent, name, date, text)->object());
}

void ChatAreaSystem::InstantiateOpponent(QQmlComponent* prefab, QQuickItem* parent, const QString& name,
                                         const KSMessagePtr& message) {
    auto* bubble = makeBubble<OpponentChatAreaBehaviour>(prefab, parent, name, message->Dh, message->Texte);
    bubble->translationButton->setVisible(Settings::Messagerie::enableTranslationFeature);
    if (Settings::Messagerie::enableTranslationFeature) {
        resetTranslation(bubble, message);
        // A bubble that arrives during a translation starts disabled. resetTranslation() has just
        // listed its button, so the pending answer will enable it with the others.
        bubble->translationButton->setInteractable(!_currentOpponentMessage);
    }
    OnMessageAdded.raise(bubble->object());
}

void ChatAreaSystem::setOpponentTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message,
                                            State state) {
    QString replacement;
    if (state == State::Success)
        replacement = message->GetTraduction(_playerLanguageCode);
    else if (state == State::Error || state == State::PurchaseError)
        replacement = translate(state == State::Error ? "ErrTradImpossible" : "ErrTradPaiement").toUpper();
    bubble->setTranslationState(state);
    // An empty translation counts as none: the original text stays in the main place and is not
    // repeated below.
    bubble->primaryText->setText(replacement.isEmpty() ? message->Texte : replacement);
    bubble->setSecondaryText(replacement.isEmpty() ? QString() : message->Texte);

    Button* button = bubble->translationButton;
    // Removes destroyed buttons and this one, which is appended again below unless it is loading;
    // so no button is listed twice.
    _clickableButtons.removeIf([button](const Button* each) { return !each || each == button; });
    if (state == State::Loading)
        return button->setAction(bubble, {});
    // From Default the next press asks for a translation; from Success or an error it brings the
    // original back.
    const auto next = state == State::Default ? askForTranslation : resetTranslation;
    button->setAction(bubble, [next, bubble, message] { next(bubble, message); });
    _clickableButtons.append(button);
}

void ChatAreaSystem::askForTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message) {
    if (_playerLanguageCode.isEmpty())
        return;
    setOpponentTranslation(bubble, message, State::Loading);
    // Recorded before the request is sent, since onTradReceived() drops an answer that finds
    // nothing pending.
    _currentOpponentMessage = {bubble, message};
    setAllButtonsInteractable(false);
    message->RequestTraduction(_playerLanguageCode);
}

void ChatAreaSystem::resetTranslation(OpponentChatAreaBehaviour* bubble, const KSMessagePtr& message) {
    setOpponentTranslation(bubble, message, State::Default);
}

void ChatAreaSystem::setAllButtonsInteractable(bool interactable) {
    for (Button* button : std::as_const(_clickableButtons))
        if (button)
            button->setInteractable(interactable);
}

void ChatAreaSystem::onTradReceived(int code) {
    // Emptied first, so that one request takes one answer and the next translation can be
    // recorded.
    const auto pending = std::exchange(_currentOpponentMessage, {});
    if (!pending)
        return;
    setAllButtonsInteractable(true);
    // The bubble is gone, but the other buttons had to be released before leaving.
    if (!pending->behaviour)
        return;
    const State failure = code == MessManager::translationDeclined ? State::PurchaseError : State::Error;
    setOpponentTranslation(pending->behaviour, pending->message, code == 0 ? State::Success : failure);
    OnTranslationReceived.raise(pending->behaviour);
}
