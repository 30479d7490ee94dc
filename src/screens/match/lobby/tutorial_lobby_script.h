#pragma once

#include "core/config/settings.h"
#include "core/l10n/translator.h"
#include "platform/ui/label.h"

// Writes the limit of waiting challenges into its label.
class TutorialLobbyScript : public Component, public ITranslatorReplace {
    Q_OBJECT
    QML_ELEMENT

public:
    void Replace() override {
        if (auto* label = qobject_cast<Label*>(object()))
            label->setText(label->text().replace("{maxDefis}", QString::number(Settings::maxWaitingMatches)));
    }
};
