/*
 * Paints a rounded rectangle, with an optional border and blend, through QPainter when Qt Quick
 * runs on its software renderer, and supplies no node otherwise. Property and size changes
 * schedule an update; updatePaintNode() copies the item's values into the node's Look, and
 * render() works from that copy and the scene graph's clip, transform and opacity.
 */
#include "platform/ui/painted_surface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>

namespace {

// updatePaintNode() fills this by position, so the order of members must match the list there.
// Swapping `radius` and `borderWidth`, both doubles, would still compile.
struct Look {
    QSizeF size;
    QColor color;
    QColor startColor;
    bool across = false;
    double radius = 0;
    double borderWidth = 0;
    QColor borderColor;
};

// Paints with the renderer's own painter, under the item's whole transform, so the curve is drawn at its final scale.
class SurfaceNode : public QSGRenderNode {
public:
    explicit SurfaceNode(QQuickWindow* window) : _window(window) {}

    Look look;

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        // The clip comes in window coordinates, so it goes before the transform.
        if (const QRegion* clip = state->clipRegion(); clip && !clip->isEmpty())
            painter->setClipRegion(*clip, Qt::ReplaceClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);

        // A Rectangle's border lies inside its bounds; a stroke is centred on its path.
        const double inset = look.borderWidth / 2;
        const QRectF area = rect().adjusted(inset, inset, -inset, -inset);
        // The bend belongs to the stroke's centre line. For a 100 by 20 surface with radius 30 and
        // border 4, the radius is capped at 10 and less the inset of 2 gives 8, so the outer edge
        // curves at 10.
        const double bend = std::max(0.0, std::min({look.radius, rect().width() / 2, rect().height() / 2}) - inset);
        painter->setPen(look.borderWidth > 0 ? QPen(look.borderColor, look.borderWidth) : QPen(Qt::NoPen));
        // The fill is flat only when both colours are equal. With `startColor` left at its
        // transparent default, an opaque `color` fades in from nothing.
        if (look.startColor == look.color) {
            painter->setBrush(look.color);
        } else {
            // Spans the full bounds rather than the inset area, so the border's width does not
            // shift the colours.
            QLinearGradient blend(0, 0, look.across ? rect().width() : 0, look.across ? 0 : rect().height());
            blend.setColorAt(0, look.startColor);
            blend.setColorAt(1, look.color);
            painter->setBrush(blend);
        }
        painter->drawRoundedRect(area, bend, bend);
    }

    StateFlags changedStates() const override { return {}; }
    // Promises that render() stays within rect(), which the inset of the border upholds.
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return {{}, look.size}; }

private:
    QQuickWindow* _window;
};

} // namespace

PaintedSurface::PaintedSurface(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (const auto changed :
         {&PaintedSurface::colorChanged, &PaintedSurface::startColorChanged, &PaintedSurface::acrossChanged,
          &PaintedSurface::radiusChanged, &PaintedSurface::borderWidthChanged, &PaintedSurface::borderColorChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
}

QSGNode* PaintedSurface::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*) {
    const bool software = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // Returning null does not free the old node, so it is deleted here.
    if (!software || width() <= 0 || height() <= 0) {
        delete previous;
        return nullptr;
    }
    auto* node = previous ? static_cast<SurfaceNode*>(previous) : new SurfaceNode(window());
    node->look = {size(), _color, _startColor, _across, _radius, _borderWidth, _borderColor};
    // The renderer cannot see that `look` was assigned; the mark is what gets the node painted
    // again.
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
