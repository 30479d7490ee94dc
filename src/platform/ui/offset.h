#pragma once

#include <QQuickItem>

// How far an item is drawn from where its anchors or layout put it.
class Offset : public QQuickTransform {
    Q_OBJECT
    Q_PROPERTY(double x READ x WRITE setX)
    Q_PROPERTY(double y READ y WRITE setY)

public:
    // The item's offset, made on first use; null for no item.
    static Offset* of(QQuickItem* item);

    double x() const { return _shift.x(); }
    double y() const { return _shift.y(); }
    void setX(double x) { shiftTo({x, y()}); }
    void setY(double y) { shiftTo({x(), y}); }

    void applyTo(QMatrix4x4* matrix) const override;

private:
    using QQuickTransform::QQuickTransform;

    void shiftTo(QPointF shift);

    QPointF _shift;
};
