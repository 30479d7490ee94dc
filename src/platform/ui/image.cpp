#include "platform/ui/image.h"

#include "platform/scene/stage.h"
#include "platform/ui/sprite_provider.h"

Image::Image() {
    connect(this, &Image::sourceChanged, this, [this] {
        setSprite(Sprite::fromId(_source));
        if (!_sprite && !_source.isEmpty())
            qWarning("There is no sprite named %s", qUtf8Printable(_source));
    });
    connect(this, &Image::spriteChanged, this, [this] { setHasSprite(bool(_sprite)); });
    for (const auto changed : {&Image::spriteChanged, &Image::colorChanged, &Image::radiusChanged, &Image::cropChanged})
        connect(this, changed, this, &Image::polish);
    for (const auto changed : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, changed, this, &Image::polish);
    connect(Stage::canvas(), &QQuickItem::scaleChanged, this, &Image::polish);
}

// Rendering waits until the layout has settled, and until the image is shown at all.
void Image::updatePolish() {
    if (!isVisible())
        return;
    const double density = Stage::scaleFactor() * window()->effectiveDevicePixelRatio();
    const QSizeF shown = _crop ? size() : QSizeF(_sprite.size()).scaled(size(), Qt::KeepAspectRatio);
    const QSize pixels = (shown * density).toSize();
    const bool blank = !_sprite || pixels.isEmpty();
    setRendition(blank ? QUrl() : SpriteProvider::url(_sprite, {pixels, qRound(_radius * density), _color}));
}
