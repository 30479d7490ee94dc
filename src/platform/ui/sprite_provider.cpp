#include "platform/ui/sprite_provider.h"

#include "platform/ui/rendition.h"

QUrl SpriteProvider::url(const Sprite& sprite, int side) {
    return QString("image://sprite/%1/").arg(side) + sprite.id();
}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const int side = id.section('/', 0, 0).toInt();
    *size = {side, side};
    const QImage image = Rendition{Sprite::fromId(id.section('/', 1)), *size}.image();
    // Qt warns of a null image, where a blank one is meant.
    return image.isNull() ? Sprite().render(*size) : image;
}
