/*
 * Forwards calls from QML to the game manager, which is looked up on every call and must exist,
 * since the result is dereferenced unchecked.
 */
#pragma once

#include "core/app/game_manager.h"

// The game manager's operations that scenes bind buttons to.
class Navigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void goToScene(const QString& name) { GameManager::instance()->goToScene(name); }
    Q_INVOKABLE void GoBack() { GameManager::instance()->GoBack(); }
    Q_INVOKABLE void SendEmail() { GameManager::instance()->SendEmail(); }
    Q_INVOKABLE void OpenXPPopup() { GameManager::instance()->OpenXPPopup(); }
};
