#pragma once

#include "platform/ui/sprite.h"

#include <QQuickImageProvider>

// Renders sprites for Qt Quick, which then caches and shares the textures. Rounding and tinting are done here rather
// than in a shader, so they look the same on every backend.
class SpriteProvider : public QQuickImageProvider {
public:
    struct Rendition {
        QSize pixels;
        int radius = 0;
        QColor tint = Qt::white;
    };

    SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // The sprite covers the pixels and is cropped to them.
    static QUrl url(const Sprite& sprite, const Rendition& rendition);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
