#pragma once

#include "core/ui/tweens/rotate_tween.h"
#include "core/ui/tweens/scale_tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// The widgets of one banner.
class NotificationWindowBehaviour : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, container)
    SCENE_REF(ScaleTween, scaleTween)
    SCENE_REF(Image, icon)
    SCENE_REF(RotateTween, iconRotateTween)
    SCENE_REF(Label, message)
    SCENE_REF(Label, tip)
};

class NotificationPanelManager;

// One message in a pooled banner. Once the banners have been cleared, or their scene left, it does nothing.
class NotificationWindow : public std::enable_shared_from_this<NotificationWindow> {
public:
    static inline Event<> OnClose;

    // Display() applies these.
    QString message;
    QString tip;
    Sprite iconSprite;
    QColor iconColor = Qt::white;
    float delay = 0;

    NotificationWindow(const NotificationPanelManager& manager, QQuickItem* instance, Owner stack);

    // A turning icon, until Display().
    void Load();
    // Closes by itself after `delay` seconds.
    void Display();

private:
    void open(Action then);
    void scheduleClosing();
    void close();
    void reset();

    const NotificationPanelManager& _manager;
    NotificationWindowBehaviour* _behaviour;
    // While it lasts, the manager and the banner are ours to use.
    Owner _stack;
    RoutineHandle _closing;
    bool _isOpen = false;
};

using NotificationWindowPtr = std::shared_ptr<NotificationWindow>;
