#pragma once

#include "core/app/mono_singleton.h"
#include "core/l10n/translator.h"
#include "platform/ui/scroll_view.h"
#include "screens/match/experience/experience_popup_tween.h"

#include <QQmlComponent>

// The experience legend: every symbol, by category and colour. It is kept for the whole run, above the screens.
class ExperiencePopupManager : public Component, public MonoSingleton<ExperiencePopupManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, container)
    SCENE_REF(ScrollView, content)
    SCENE_REF(ExperiencePopupTween, popupTween)
    SCENE_REF(QQuickItem, allSymbolsTransform)
    SCENE_REF(QQmlComponent, rowPrefab)
    // An Image.
    SCENE_REF(QQmlComponent, symbolPrefab)

public:
    void SetSymbols();
    void Open();
    Q_INVOKABLE void Close();

protected:
    void onEnable() override;
};

// Writes what one symbol is worth into its label.
class ExperiencePopupPiecesReplace : public Component, public ITranslatorReplace {
    Q_OBJECT
    QML_ELEMENT

public:
    void Replace() override;
};
