#include "platform/ui/sprite_provider.h"

#include <QPainter>

#include <span>

namespace {

QImage cover(const Sprite& sprite, const QSize& pixels) {
    const QSize whole = sprite.size().scaled(pixels, Qt::KeepAspectRatioByExpanding);
    // A sliver of a picture would have to be blown up beyond reason: stretch it instead.
    if (whole.isEmpty() || whole.width() > 8 * pixels.width() || whole.height() > 8 * pixels.height())
        return sprite.render(pixels);
    const QSize margin = (whole - pixels) / 2;
    return sprite.render(whole).copy({QPoint(margin.width(), margin.height()), pixels});
}

void tint(QImage& image, QRgb color) {
    const QRgb factor = qPremultiply(color);
    for (int y = 0; y < image.height(); ++y)
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
            pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                          qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
}

QImage rounded(const QImage& image, double radius) {
    QImage result(image.size(), image.format());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    painter.end();
    return result;
}

} // namespace

QUrl SpriteProvider::url(const Sprite& sprite, const Rendition& rendition) {
    return QString("image://sprite/%1/%2/%3/%4/")
               .arg(rendition.pixels.width())
               .arg(rendition.pixels.height())
               .arg(rendition.radius)
               .arg(rendition.tint.rgba()) +
           sprite.id();
}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize&) {
    const auto number = [&](int field) { return id.section('/', field, field).toUInt(); };
    *size = QSize(int(number(0)), int(number(1)));

    QImage image = cover(Sprite::fromId(id.section('/', 4)), *size);
    if (const QRgb color = number(3); color != qRgb(255, 255, 255))
        tint(image, color);
    return number(2) > 0 ? rounded(image, number(2)) : image;
}
