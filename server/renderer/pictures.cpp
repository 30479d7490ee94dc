/*
 * Paints posters, playlist icons, promo banners and avatars in memory, from catalogue entries or
 * an index and a colour scheme. A drawing opens a Canvas, paints from back to front, since later
 * shapes cover earlier ones, and takes the image out with finish(). Where a motif has to melt into
 * the background, fadeInto covers its edge before write sets the text beside or below it.
 */
#include "server/renderer/pictures.h"

#include <QPainter>

#include <array>

namespace renderer {
namespace {

const QColor cream("#F5F1E6");

// An image with a painter open on it.
struct Canvas {
    Canvas(QSize size, const QColor& background) : image(size, QImage::Format_ARGB32_Premultiplied) {
        image.fill(background);
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
    }

    // Ends the painter before the image is handed out, so nothing more can be painted on this
    // canvas.
    QImage finish() {
        painter.end();
        return image;
    }

    // Declared before the painter, and so destroyed after it: Qt needs a paint device to outlive
    // its painter.
    QImage image;
    QPainter painter;
};

struct Lettering {
    const char* family;
    int largestSize;
    double spacing;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Writes at the largest size that fits the box.
void write(QPainter& painter, const QString& text, const QRectF& box, const Lettering& style) {
    const int flags = static_cast<int>(style.alignment.toInt()) | Qt::TextWordWrap;
    QFont font(style.family);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.spacing);
    // Tries each pixel size down to 7 and stops at the first that fits once wrapped. If none does,
    // the text is drawn at 7 and may leave its box. A largestSize of 6 or less would leave the
    // font unset.
    for (int size = style.largestSize; size > 6; --size) {
        font.setPixelSize(size);
        painter.setFont(font);
        const QRectF needed = painter.boundingRect(box, flags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }
    painter.setPen(style.colour);
    painter.drawText(box, flags, text);
}

// The colour is clear at the line's first point and full at its second. Beyond both ends the end
// colours go on, so an area that reaches past the second point finishes in a solid strip.
void fadeInto(QPainter& painter, const QRectF& area, const QLineF& direction, const QColor& colour) {
    QColor clear = colour;
    clear.setAlpha(0);
    QLinearGradient fade(direction.p1(), direction.p2());
    fade.setStops({{0, clear}, {1, colour}});
    painter.fillRect(area, fade);
}

QString capitals(const std::string& text) {
    return QString::fromStdString(text).toUpper();
}

// Works in the avatar's 100-unit square and relies on the caller having switched the pen off. The
// headphones leave a pen set, which would outline whatever was drawn after them.
void paintHeadwear(QPainter& p, std::size_t kind, const QColor& ink, const QColor& band) {
    p.setBrush(ink);
    if (kind == 0) { // top hat
        p.drawRoundedRect(QRectF(35, 8, 30, 24), 2, 2);
        p.fillRect(QRectF(35, 24, 30, 5), band);
        p.drawRoundedRect(QRectF(25, 29, 50, 5), 2.5, 2.5);
    } else if (kind == 1) { // bob
        // Qt takes angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 and
        // 180 * 16 give the upper half.
        p.drawChord(QRectF(27, 20, 46, 38), 0, 180 * 16);
        p.drawRoundedRect(QRectF(26, 34, 8, 28), 4, 4);
        p.drawRoundedRect(QRectF(66, 34, 8, 28), 4, 4);
    } else if (kind == 2) { // beret
        p.drawEllipse(QPointF(53, 28), 25, 9);
        p.drawRoundedRect(QRectF(52, 15, 3, 7), 1.5, 1.5);
    } else { // headphones
        p.drawRoundedRect(QRectF(24, 39, 9, 18), 4, 4);
        p.drawRoundedRect(QRectF(67, 39, 9, 18), 4, 4);
        p.setPen(QPen(ink, 3.5));
        p.drawArc(QRectF(28, 21, 44, 46), 0, 180 * 16);
    }
}

} // namespace

// One file serves every player, whatever his language, so the poster leaves the title to the screen beside it.
QImage drawPoster(const server::Work& work, const Scheme& scheme) {
    Canvas canvas({384, 576}, scheme.shadow);
    QPainter& p = canvas.painter;
    paintMotif(p, work.motif, scheme, {-48, 0, 480, 480});
    // The motif's box ends at 480. The fade is solid from 475 and its area runs to 481, which
    // hides that edge.
    fadeInto(p, {0, 380, 384, 101}, {0, 380, 0, 475}, scheme.shadow);
    write(p, capitals(work.cast).replace(",", "  ·  "), {28, 504, 328, 18}, {"Inter", 12, 1, scheme.accent});
    write(p, capitals(work.year), {28, 528, 328, 26}, {"Bebas Neue", 22, 6, cream});
    p.setPen(QPen(scheme.accent, 1));
    p.drawLine(110, 540, 150, 540);
    p.drawLine(230, 540, 270, 540);
    p.setOpacity(0.55);
    // The half pixels centre the thin pen on whole pixels: the frame runs from 11.5 to 372.5
    // across and to 564.5 down, the same margin on all sides.
    p.drawRect(QRectF(11.5, 11.5, 361, 553));
    return canvas.finish();
}

QImage drawPlaylistIcon(const server::Playlist& playlist, const Scheme& scheme) {
    constexpr int side = 192;
    Canvas square({side, side}, scheme.shadow);
    paintMotif(square.painter, playlist.motif, scheme, {0, 0, side, side});

    // Painting with the picture as a brush gives smooth corners, which clipping does not.
    Canvas icon({side, side}, Qt::transparent);
    icon.painter.setPen(Qt::NoPen);
    icon.painter.setBrush(square.finish());
    icon.painter.drawRoundedRect(QRectF(0, 0, side, side), 36, 36);
    return icon.finish();
}

QImage drawPromo(const server::Promo& promo, server::Language language, const Scheme& scheme) {
    Canvas canvas({1080, 190}, scheme.sky);
    QPainter& p = canvas.painter;
    paintMotif(p, promo.motif, scheme, {740, -70, 340, 340});
    // Runs from right to left: clear at 830 and solid by 742, just inside the motif's left edge at
    // 740, so no seam shows next to the text.
    fadeInto(p, {739, 0, 91, 190}, {830, 0, 742, 0}, scheme.sky);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    write(p, capitals(promo.headline.in(language)), {48, 22, 680, 96}, {"Bebas Neue", 88, 2, scheme.accent, left});
    write(p, QString::fromStdString(promo.caption.in(language)), {48, 116, 680, 46}, {"Inter", 32, 0, cream, left});
    return canvas.finish();
}

QImage drawAvatar(std::size_t index) {
    static const std::array<QColor, 5> skins{"#F3CFAE", "#B9794C", "#E2AC7E", "#8D5A38", "#F7DCC4"};
    const Scheme scheme = schemeAt(index);
    Canvas canvas({256, 256}, scheme.horizon);
    QPainter& p = canvas.painter;
    // From here on the picture is 100 units wide: 100 * 2.56 = 256 pixels.
    p.scale(2.56, 2.56);
    p.setPen(Qt::NoPen);
    p.setBrush(scheme.shadow);
    p.drawEllipse(QPointF(50, 102), 36, 31);
    p.setBrush(skins[index % skins.size()]);
    p.drawEllipse(QPointF(50, 47), 20, 23);
    p.setBrush(scheme.accent);
    // The corners are ordered so that the outline crosses itself at (50, 80), which makes the two
    // triangles of a bow tie.
    p.drawPolygon(QPolygonF{{40, 75}, {60, 85}, {60, 75}, {40, 85}});
    p.setBrush(scheme.shadow);
    p.drawChord(QRectF(43, 51, 14, 12), 180 * 16, 180 * 16);
    // Skin, hat and glasses repeat every 5, 4 and 3 indices, so the three together recur only
    // after 60. Index 7 has skin 2, headphones and sunglasses. The lenses, 8.2 to each side of 42
    // and 58, just overlap at 50.
    const bool sunglasses = index % 3 == 1;
    for (const double x : {42.0, 58.0})
        p.drawEllipse(QPointF(x, 46), sunglasses ? 8.2 : 2.2, sunglasses ? 5 : 2.6);
    paintHeadwear(p, index % 4, scheme.shadow, scheme.accent);
    return canvas.finish();
}

} // namespace renderer
