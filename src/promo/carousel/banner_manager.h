#pragma once

#include "core/app/mono_singleton.h"
#include "platform/time/sequence.h"
#include "platform/ui/drag_area.h"
#include "promo/carousel/banner_builder.h"

// The promo carousel: shows one banner at a time over the scene's promo strip, turns by itself and follows swipes.
class BannerManager : public Component, public MonoSingleton<BannerManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(DragArea, area)
    SCENE_REF(QQuickItem, container)
    SCENE_REF(QQuickItem, reduceMask)
    // Has a `sprite` property.
    SCENE_REF(QQmlComponent, remoteTemplate)
    SCENE_LIST(InternalBannerBehaviour, internalBanners)
    // Slow and regular, to look at the slides. Never in production.
    SCENE_VALUE(bool, testingMode, false)
    VIEW_PROPERTY(bool, atBottom, setAtBottom, true)
    VIEW_PROPERTY(double, topOffset, setTopOffset, 0)

public:
    // Asks the scene's banner areas to show or hide the promo strip.
    static inline Event<bool> OnRequestShow;

    void Show() { requestShow(!_banners.isEmpty()); }
    void Hide() { requestShow(false); }
    void MoveLeft() { move(-1); }
    void MoveRight() { move(1); }
    Q_INVOKABLE void PointerClickEvent();

    // Docks the carousel where the template puts the promo strip.
    void placeArea(bool sceneHasAdStrip);

protected:
    void onEnable() override;
    void start() override;
    void onDisable() override { cancelInvoke(); }

private:
    void BeginDragEvent(QPointF position);
    void EndDragEvent(QPointF position);

    void display(const QList<Banner>& banners);
    void requestShow(bool show);
    void onAreaDisplayed(bool displayed);

    void move(int step);
    void placeAt(qsizetype position);
    void settle();
    void rest();
    double offsetOf(qsizetype position) const { return -area->width() * double(position); }

    // The built list between a copy of its last banner and a copy of its first, so that the strip never ends.
    QList<Banner> _banners;
    qsizetype _currentIndex = 0;
    bool _remoteBanners = false;
    bool _shown = false;
    bool _canMove = false;
    std::optional<double> _beginDragPosX;
    Sequence _tweenSequence;
};
