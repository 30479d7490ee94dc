#pragma once

#include "core/app/mono_singleton.h"
#include "core/ui/pools/prefab_pool.h"
#include "screens/match/widgets/notification_window.h"

#include <QQmlComponent>

// A stack of banners that close by themselves; see NotificationPanel.qml.
class NotificationPanelManager : public Component, public MonoSingleton<NotificationPanelManager> {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, canvas)
    SCENE_REF(QQuickItem, windowContainer)
    SCENE_REF(QQmlComponent, windowPrefab)
    SCENE_VALUE(float, defaultAutoCloseDelay, 1)
    SCENE_VALUE(QColor, loadingColor, QColor::fromRgbF(0.16F, 0.16F, 0.16F))
    // Once the banners only inform: a tap anywhere takes them away and goes on to what lies beneath.
    VIEW_PROPERTY(bool, closesOnTap, setClosesOnTap, false)
    // For a double-click interval after the banners appear, taps stop on them: the second tap of the double tap that
    // brought them would otherwise reach the control beneath, often the one that was just tapped.
    VIEW_PROPERTY(bool, settling, setSettling, false)

public:
    // All the banners have gone.
    static inline Event<> OnClose;
    const Sprite loadingSprite = Sprite::icon("autorenew");

    // The banner stays hidden until its Load() or Display().
    NotificationWindowPtr CreateWindow();
    void AllowCloseClick() { setClosesOnTap(true); }
    Q_INVOKABLE void OnBackgroundClick();
    void Close();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override { _stack.endLifetime(); }

private:
    void reset();

    std::optional<PrefabPool> _windowPool;
    // Ends when the banners are cleared, so that a former message never closes a banner that was used again.
    Lifetime _stack;
    int _windowsCount = 0;
};
