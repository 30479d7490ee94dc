/*
 * Builds and shows the legend of experience symbols. SetSymbols fills the grid from
 * ExperienceManager, while Open and Close only show and hide the container around the tween.
 */
#include "screens/match/experience/experience_popup_manager.h"

#include "core/app/scenes.h"
#include "core/config/settings.h"
#include "core/log/log.h"
#include "core/util/engine_extensions.h"
#include "model/experience/experience_manager.h"
#include "platform/ui/label.h"

void ExperiencePopupManager::onEnable() {
    // The popup outlives the screens, so one left open would otherwise cover the scene just
    // loaded.
    listen(Scenes::OnSceneLoaded, [this] {
        if (container->isVisible())
            Close();
    });
}

// Clears the grid first, so it can be called again without doubling the rows.
void ExperiencePopupManager::SetSymbols() {
    destroyChildren(allSymbolsTransform);
    const ExperienceManager& experience = *ExperienceManager::instance();
    // Categories and colours both count from 1, and GetRank turns each pair into the key of its
    // sprite.
    for (int category = 1; category <= experience.categoryCount(); ++category) {
        QQuickItem* row = instantiate(rowPrefab, allSymbolsTransform);
        row->setObjectName("Category " + QString::number(category));
        for (int color = 1; color <= experience.colorCount(); ++color) {
            const int rank = ExperienceManager::GetRank(category, color);
            const Sprite sprite = experience.sprites().value(rank);
            // A missing sprite only shortens its row: without colour 2, "Symbol 1" is followed by
            // "Symbol 3".
            if (!sprite) {
                Log::Error("Experience", "Missing symbol sprite: {0}", rank);
                continue;
            }
            QQuickItem* symbol = instantiate(symbolPrefab, row);
            symbol->setObjectName("Symbol " + QString::number(color));
            EngineExtensions::SetImage(symbol, sprite);
        }
    }
}

void ExperiencePopupManager::Open() {
    container->setVisible(true);
    popupTween->Open();
    Q_EMIT content->scrollToTop();
}

void ExperiencePopupManager::Close() {
    // The container is hidden from the tween's callback; hiding it at once would cut off the
    // closing animation.
    popupTween->Close([this] { container->setVisible(false); });
}

// Works on the label's present text. Once replaced, the placeholder is gone, so a second call
// changes nothing until the text is set anew.
void ExperiencePopupPiecesReplace::Replace() {
    if (auto* label = qobject_cast<Label*>(object()))
        label->setText(label->text().replace("{pieceCount}", QString::number(Settings::Star::pieces)));
}
