#pragma once

#include <QColor>
#include <QRectF>

#include <string>

class QPainter;

namespace renderer {

// The inks of one picture.
struct Scheme {
    QColor sky;
    QColor horizon;
    QColor accent;
    QColor shadow;
};

// One of a few schemes, in rotation.
Scheme schemeAt(std::size_t index);

// Fills a square with the named drawing.
void paintMotif(QPainter& painter, const std::string& name, const Scheme& scheme, const QRectF& square);

} // namespace renderer
