#pragma once

#include "platform/scene/properties.h"
#include "platform/ui/rendition.h"

#include <QQuickItem>

// Shows a Sprite, rendered for its size on screen. It has no size of its own.
class Image : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Picture)
    VIEW_PROPERTY(Sprite, sprite, setSprite, {})
    // Sets the sprite by its id, for scenes: "art/coin", "icon:close".
    VIEW_PROPERTY(QString, source, setSource, {})
    // Multiplies the picture's colours.
    VIEW_PROPERTY(QColor, color, setColor, Qt::white)
    // The part that is shown, from the left, 0 to 1.
    VIEW_PROPERTY(double, fillAmount, setFillAmount, 1)
    VIEW_PROPERTY(double, radius, setRadius, 0)
    // Covers the item instead of fitting inside it.
    VIEW_PROPERTY(bool, crop, setCrop, false)
    // For the view to read.
    VIEW_PROPERTY(bool, hasSprite, setHasSprite, false)

public:
    Image();

    // Renders the sprite now, shown or not, so that showing it later costs nothing. False when it was ready already.
    bool prepare();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;

private:
    QImage _rendered;
    // What `_rendered` was made from: an image shown again, or prepared ahead, renders nothing anew.
    Rendition _renderedFor;
    bool _textureIsStale = false;
};
