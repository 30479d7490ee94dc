#pragma once

#include <QQuickItem>

// One label, input or button as a player sees it.
struct SeenItem {
    QQuickItem* item;
    QString name;
    QString text;
    bool button;
    bool enabled;
    // In canvas units.
    QRectF rect;
};

// Every item that is shown, in tree order.
QList<QQuickItem*> shownItems();
QList<QQuickItem*> shownItemsNamed(const QString& name);
QList<SeenItem> seenItems();

QRectF canvasRect(const QQuickItem* item);
void scrollIntoView(QQuickItem* item);
