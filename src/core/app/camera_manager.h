#pragma once

#include "platform/scene/component.h"

// Paints the window's background and works out how much of the world a window of this size shows.
class CameraManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, background, Qt::black)
    SCENE_VALUE(QSizeF, minSizeLandscape, QSizeF(960, 720))
    SCENE_VALUE(QSizeF, maxSizeLandscape, QSizeF(1280, 720))
    SCENE_VALUE(QSizeF, minSizePortrait, QSizeF(720, 960))
    SCENE_VALUE(QSizeF, maxSizePortrait, QSizeF(720, 1280))
    // World units per design pixel.
    SCENE_VALUE(double, scale, 0.01)
    SCENE_VALUE(double, zoom, 1)

public:
    // The screen size halved or doubled into the range when that is possible, else the smallest box that covers `min`.
    static QSizeF designSize(QSizeF screen, QSizeF min, QSizeF max);

    // Half the visible height, in world units.
    double orthographicSize() const;

protected:
    void awake() override;
};
