/*
 * Chooses a design size to suit the window's orientation and converts its height to world units.
 */
#include "core/app/camera_manager.h"

#include "platform/device/device.h"
#include "platform/scene/stage.h"

namespace {

bool fits(QSizeF inner, QSizeF outer) {
    return inner.width() <= outer.width() && inner.height() <= outer.height();
}

} // namespace

QSizeF CameraManager::designSize(QSizeF screen, QSizeF min, QSizeF max) {
    // Doubling an empty screen size would never reach `min`, so the loop below could not end.
    if (screen.isEmpty() || max.isEmpty())
        return min;
    // With `min` 960x720 and `max` 1280x720, a 1920x1080 screen has the base 1280x720. Halving
    // gives 960x540, which is lower than `min`, so the base is returned.
    const QSizeF base = screen.scaled(min, Qt::KeepAspectRatioByExpanding);
    QSizeF stepped = screen;
    if (screen.height() > base.height())
        while (!fits(stepped, max))
            stepped /= 2;
    else
        while (!fits(min, stepped))
            stepped *= 2;
    return fits(min, stepped) && fits(stepped, max) ? stepped : base;
}

double CameraManager::orthographicSize() const {
    const QSizeF screen = Device::screenSize();
    const QSizeF design = screen.width() < screen.height() ? designSize(screen, minSizePortrait, maxSizePortrait)
                                                           : designSize(screen, minSizeLandscape, maxSizeLandscape);
    return design.height() / 2 * scale * zoom;
}

void CameraManager::awake() {
    Stage::window()->setColor(background);
}
