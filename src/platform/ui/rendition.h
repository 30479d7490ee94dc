#pragma once

#include "platform/ui/sprite.h"

#include <QColor>

// A sprite as it goes on screen: it covers the pixels and is cropped to them. Rounding and tinting are done here
// rather than in a shader, so they look the same on every backend.
struct Rendition {
    Sprite sprite;
    QSize pixels;
    int radius = 0;
    QRgb tint = qRgb(255, 255, 255);

    // The latest ones are kept, so rows and scenes share what they have in common. Null when there is nothing to show.
    QImage image() const;

    bool operator==(const Rendition&) const = default;
};
