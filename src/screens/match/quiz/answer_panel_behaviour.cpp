/*
 * Binds an answer button to its action and to the two players, whose avatars sit on fixed sides:
 * the user right, the opponent left. Init() loads the images, and DisplayAvatar() later makes them
 * visible.
 */
#include "screens/match/quiz/answer_panel_behaviour.h"

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"

void AnswerPanelBehaviour::Init(const QString& text, Action action, const PlayerPtr& user, const PlayerPtr& opponent) {
    // Both players must be stored before refreshAvatar(), which ignores anyone else.
    _user = user;
    _opponent = opponent;
    button->setText(text);
    button->setAction(this, std::move(action));
    refreshAvatar(user);
    refreshAvatar(opponent);
    // Not listen(): the answers are hidden while their excerpt loads.
    GameManager::playersManager->OnAvatarChanged.add(this, [this](const PlayerPtr& player) { refreshAvatar(player); });
}

void AnswerPanelBehaviour::refreshAvatar(const PlayerPtr& player) {
    if (player && (player == _user || player == _opponent) && player->getAvatarSprite())
        (player == _user ? rightAvatar : leftAvatar)->setSprite(player->getAvatarSprite());
}

void AnswerPanelBehaviour::DisplayAvatar(const PlayerPtr& player) {
    // The avatar is dimmed to 0.4 on an answer that the 50/50 removed, provided SetTextAlpha() was
    // called before.
    const double alpha = textAlpha() ? 0.4 : 1;
    if (player == _user)
        setRightAlpha(alpha);
    else if (player == _opponent)
        setLeftAlpha(alpha);
}
