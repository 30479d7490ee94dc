#pragma once

#include "core/config/settings.h"
#include "core/l10n/translate.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"

// Writes the number of favourites allowed into the playlist choice's tutorial.
class TutorialGameChoiceScript : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, tutoNbFavoriteTextHaut)
    SCENE_REF(Label, tutoNbFavoriteTextMilieu)

protected:
    void start() override {
        invoke("ReplaceDelayed", 0.01F, [this] {
            const QString limit = QString::number(Settings::nbPlaylistFavori);
            tutoNbFavoriteTextHaut->setText(translate("TutoFavorisPlaylistOu").replace("{n}", limit));
            tutoNbFavoriteTextMilieu->setText(translate("TutoFavorisPlaylistBouton").replace("{n}", limit));
        });
    }
};

// The same for the explanation that an empty favourites tab gives.
class TutorialGameChoice2Script : public TutorialGameChoiceScript {
    Q_OBJECT
    QML_ELEMENT
};
