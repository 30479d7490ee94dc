/*
 * Shows a count in a bubble, which is hidden for zero or less.
 */
#include "screens/match/widgets/badge_script.h"

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"

void BadgeScript::start() {
    if (automatic)
        SetNotificationCount(GameManager::playersManager->matchCount());
}

void BadgeScript::SetNotificationCount(int count) {
    bubble->setVisible(count > 0);
    counter->setText(QString::number(count));
}

void BadgeScript::followMatchCount() {
    const auto show = [this] { SetNotificationCount(GameManager::playersManager->matchCount()); };
    // The listener runs only when the count changes, so the present count has to be shown first.
    show();
    listen(GameManager::playersManager->OnMatchCountChanged, show);
}
