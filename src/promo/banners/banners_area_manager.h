#pragma once

#include "platform/scene/component.h"

// Keeps room in one scene for the ad strip and the promo strip, as the template and the scene's rule allow.
// The banner and the carousel themselves live outside the scenes.
class BannersAreaManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, topAdArea)
    SCENE_REF(QQuickItem, topPromoArea)
    SCENE_REF(QQuickItem, bottomArea)

public:
    // The answers to a request: whether the strip is now shown.
    static inline Event<bool> OnAdAreaDisplayed;
    static inline Event<bool> OnPromoAreaDisplayed;

protected:
    void awake() override { chooseAreas(); }
    void onEnable() override;

private:
    void chooseAreas();
    std::pair<QQuickItem*, QQuickItem*> areasOfTemplate() const;

    QQuickItem* _adArea = nullptr;
    QQuickItem* _promoArea = nullptr;
};
