#pragma once

#include "platform/ui/sprite.h"

#include <QQuickImageProvider>

// Renders sprites for the parts of Qt Quick that take a picture only by its address.
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    // Of a square with that many pixels a side.
    static QUrl url(const Sprite& sprite, int side);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};
