/*
 * Turns a sprite into a scene graph texture in two stages. Changes of property, size, visibility
 * or canvas scale call polish(); updatePolish() then has prepare() render a Rendition in device
 * pixels. updatePaintNode() uploads that image if its pixels are new and places it in the item.
 */
#include "platform/ui/image.h"

#include "platform/scene/stage.h"

#include <QSGImageNode>

Image::Image() {
    setFlag(ItemHasContents);
    connect(this, &Image::sourceChanged, this, [this] {
        setSprite(Sprite::fromId(_source));
        if (!_sprite && !_source.isEmpty())
            qWarning("There is no sprite named %s", qUtf8Printable(_source));
    });
    connect(this, &Image::spriteChanged, this, [this] { setHasSprite(bool(_sprite)); });
    for (const auto changed : {&Image::spriteChanged, &Image::colorChanged, &Image::radiusChanged, &Image::cropChanged,
                               &Image::fillAmountChanged})
        connect(this, changed, this, &Image::polish);
    connect(Stage::canvas(), &QQuickItem::scaleChanged, this, &Image::polish);
}

void Image::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void Image::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && data.boolValue)
        polish();
}

// Rendering waits until the layout has settled, and until the image is shown at all unless it was prepared.
void Image::updatePolish() {
    // Nothing is lost by skipping: itemChange() polishes again when the item becomes visible.
    if (!isVisible())
        return;
    prepare();
    update();
}

bool Image::prepare() {
    if (!window())
        return false;
    const double density = Stage::scaleFactor() * window()->effectiveDevicePixelRatio();
    // A 100 by 50 sprite in a 60 by 60 item is shown at 60 by 30, which at density 2 asks for 120
    // by 60 pixels. With `crop` the whole item is asked for, and the Rendition cuts the picture to
    // it.
    const QSizeF shown = _crop ? size() : QSizeF(_sprite.size()).scaled(size(), Qt::KeepAspectRatio);
    const Rendition wanted{_sprite, (shown * density).toSize(), qRound(_radius * density), _color.rgba()};
    if (wanted == _renderedFor)
        return false;
    const QImage rendered = wanted.image();
    // Accumulated, because several renders can happen before a paint node takes one up. Equal
    // cache keys mean the same shared pixels, which need no new upload.
    _textureIsStale |= rendered.cacheKey() != _rendered.cacheKey();
    _rendered = rendered;
    _renderedFor = wanted;
    update();
    return true;
}

QSGNode* Image::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    QRectF whole({}, _crop ? size() : QSizeF(_rendered.size()).scaled(size(), Qt::KeepAspectRatio));
    whole.moveCenter(boundingRect().center());
    // The fraction is of the item's width. A picture 60 wide, centred in an item of 100, spans 20
    // to 80, so a fill of 0.5 shows 20 to 50, and line by line the left half of the source.
    const QRectF filled = whole & QRectF(0, 0, width() * std::max(_fillAmount, 0.0), height());
    if (_rendered.isNull() || filled.isEmpty()) {
        delete previous;
        return nullptr;
    }

    auto* node = previous ? static_cast<QSGImageNode*>(previous) : window()->createImageNode();
    // A new node has no texture, so it gets one even if the pixels are unchanged, as when a fill
    // of 0 had removed the old node.
    if (std::exchange(_textureIsStale, false) || !previous) {
        node->setTexture(window()->createTextureFromImage(_rendered, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(filled);
    node->setSourceRect(0, 0, _rendered.width() * filled.width() / whole.width(), _rendered.height());
    return node;
}
