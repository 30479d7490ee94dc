#pragma once

#include "core/config/settings.h"
#include "core/l10n/translator.h"
#include "platform/ui/label.h"
#include "screens/match/lobby/lobby_rows.h"

// Writes the limit of waiting challenges into its label, in the wording of that count.
class TutorialLobbyScript : public Component, public ITranslatorReplace {
    Q_OBJECT
    QML_ELEMENT

public:
    void Replace() override {
        const int limit = Settings::maxWaitingMatches;
        if (auto* label = qobject_cast<Label*>(object()))
            label->setText(wordingForCount("Tuto.Lobby.Waiting", limit).replace("{maxDefis}", QString::number(limit)));
    }
};
