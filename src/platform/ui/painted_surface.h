#pragma once

#include "platform/scene/properties.h"

#include <QQuickItem>

// A rounded surface that the software renderer paints with one antialiased stroke of its painter, at the scale that
// the item is shown at. That renderer's own rounded Rectangle is a patchwork of whole-pixel pieces, which part at
// fractional scales. With any other renderer it draws nothing: a Rectangle is clean there.
class PaintedSurface : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    VIEW_PROPERTY(QColor, color, setColor, Qt::transparent)
    // The colour at the top, or at the left when it blends `across`, that blends into `color`.
    VIEW_PROPERTY(QColor, startColor, setStartColor, Qt::transparent)
    VIEW_PROPERTY(bool, across, setAcross, false)
    VIEW_PROPERTY(double, radius, setRadius, 0)
    VIEW_PROPERTY(double, borderWidth, setBorderWidth, 0)
    VIEW_PROPERTY(QColor, borderColor, setBorderColor, Qt::transparent)

public:
    explicit PaintedSurface(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) override;
};
