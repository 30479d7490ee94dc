/*
 * Draws a sprite at an exact pixel size and keeps the results in two caches bounded by bytes.
 * Rendition::image() looks for a match by size, radius, tint and sprite id; on a miss, draw()
 * crops the sprite with cover(), then tints it, then rounds its corners.
 */
#include "platform/ui/rendition.h"

#include <QCache>
#include <QPainter>

#include <span>

namespace {

// In bytes. Downloads come and go with each match, and must not push the art out.
constexpr qsizetype RoomForArt = 12 << 20;
constexpr qsizetype RoomForDownloads = 1 << 20;

QImage cover(const Sprite& sprite, const QSize& pixels) {
    const QSize whole = sprite.size().scaled(pixels, Qt::KeepAspectRatioByExpanding);
    if (whole == pixels)
        return sprite.render(pixels);
    // A sliver of a picture would have to be blown up beyond reason: stretch it instead.
    if (whole.isEmpty() || whole.width() > 8 * pixels.width() || whole.height() > 8 * pixels.height())
        return sprite.render(pixels);
    // A 200 by 100 sprite wanted at 50 by 50 is rendered at 100 by 50, and a margin of 25 by 0
    // keeps its middle.
    const QSize margin = (whole - pixels) / 2;
    return sprite.render(whole).copy({QPoint(margin.width(), margin.height()), pixels});
}

void tint(QImage& image, QRgb color) {
    // The pixels are premultiplied, so the factor must be too. White at alpha 128 becomes 128 in
    // all four channels, and an opaque white pixel then comes out as 128 in all four.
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
    // As a brush, the picture takes on the antialiased edge of the shape that it fills.
    painter.setBrush(image);
    painter.drawRoundedRect(image.rect(), radius, radius);
    painter.end();
    return result;
}

QImage draw(const Rendition& rendition) {
    QImage image = cover(rendition.sprite, rendition.pixels);
    if (rendition.tint != qRgb(255, 255, 255))
        tint(image, rendition.tint);
    return rendition.radius > 0 ? rounded(image, rendition.radius) : image;
}

} // namespace

QImage Rendition::image() const {
    if (!sprite || pixels.isEmpty())
        return {};

    static QCache<QString, QImage> art(RoomForArt);
    static QCache<QString, QImage> downloads(RoomForDownloads);
    auto& kept = sprite.isDownloaded() ? downloads : art;
    // The spaces keep neighbouring numbers from running together, so different renditions do not
    // share a key.
    const QString key = QString::asprintf("%d %d %d %x ", pixels.width(), pixels.height(), radius, tint) + sprite.id();
    if (const QImage* known = kept.object(key))
        return *known;
    const QImage drawn = draw(*this);
    // The cache owns its copy and deletes it at once if it costs more than the whole cache, as a
    // 600 by 600 download at four bytes a pixel would. That is why `drawn` is returned, not the
    // stored pointer.
    kept.insert(key, new QImage(drawn), drawn.sizeInBytes());
    return drawn;
}
