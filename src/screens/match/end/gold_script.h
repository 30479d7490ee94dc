#pragma once

#include "core/app/game_manager.h"
#include "model/players/players_manager.h"
#include "platform/ui/label.h"

// Keeps my gold balance in a label: its own object, unless the scene names another.
class GoldScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(Label, gold)

protected:
    void onEnable() override {
        show(GameManager::playersManager->moi->Golds());
        listen(Player::OnGoldAccountChanged, &GoldScript::show);
    }

private:
    void show(int amount) {
        if (Label* label = gold ? gold : qobject_cast<Label*>(object()))
            label->setText(QString::number(amount));
    }
};
