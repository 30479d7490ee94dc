/*
 * Paints small pictures by name in the four inks of a Scheme. paintMotif() looks the name up in a
 * table of functions, maps the caller's square to the common units, lays a gradient behind and
 * lets the function draw on top. The functions share a few helpers and may leave pen, brush and
 * transform changed, because paintMotif() saves the painter before them and restores it
 * afterwards. Within each function the order of calls is the order of layers, and a change of
 * transform applies to whatever follows it.
 */
#include "server/renderer/motifs.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

// Every drawing works on a square of 100 by 100 units.
namespace renderer {
namespace {

const QColor cream("#F5F1E6");

QColor faded(QColor colour, double opacity) {
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

// Draws no outline as long as the pen is the Qt::NoPen that paintMotif() sets. The brush stays set
// afterwards.
void disc(QPainter& p, QPointF centre, double radius, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(centre, radius, radius);
}

void polygon(QPainter& p, const QPolygonF& points, const QBrush& brush) {
    p.setBrush(brush);
    p.drawPolygon(points);
}

// Degrees run counterclockwise from three o'clock, so 90 is straight up although y grows
// downwards.
QPointF polar(QPointF centre, double radius, double degrees) {
    return centre + QLineF::fromPolar(radius, degrees).p2();
}

// The fixed seed gives the same sky in each picture. Stars stay in the upper 80 units.
void stars(QPainter& p) {
    std::minstd_rand random(7);
    const auto upTo = [&](double limit) { return static_cast<double>(random() % 1000) * limit / 1000; };
    for (int i = 0; i < 60; ++i) {
        // Braces evaluate from left to right, so x takes the first random number; parentheses
        // would leave that order open.
        const QPointF place{upTo(100), upTo(80)};
        // One number sets both size and brightness, so larger stars are also brighter: radius 0.15
        // to 0.5, opacity 0.3 to 0.9.
        const double size = upTo(1);
        disc(p, place, 0.15 + size * 0.35, faded(cream, 0.3 + size * 0.6));
    }
}

// Fills everything from a sine curve down to the lower edge. `length` is the distance per radian,
// so 4 gives a wave about 25 units long. `level` also shifts the phase, which keeps stacked swells
// from running in parallel.
void swell(QPainter& p, double level, double height, double length, const QColor& colour) {
    QPolygonF outline{{100, 100}, {0, 100}};
    for (int x = 0; x <= 100; ++x)
        outline << QPointF(x, level + height * std::sin(x / length + level));
    polygon(p, outline, colour);
}

void planet(QPainter& p, const Scheme& s) {
    stars(p);
    disc(p, {50, 48}, 24, s.accent);
    p.setBrush(faded(s.shadow, 0.35));
    // Angles are in sixteenths of a degree. The half from 215 round to 35 degrees, at the lower
    // right, lies in shade.
    p.drawChord(QRectF(26, 24, 48, 48), 215 * 16, 180 * 16);
    disc(p, {82, 18}, 4, cream);
    // From here the origin is the planet's centre. The ring's arc runs from 123 degrees over 294
    // to 57, leaving a gap at the top where it passes behind the planet.
    p.translate(50, 48);
    p.rotate(-18);
    p.setPen(QPen(cream, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-42, -9, 84, 18), 123 * 16, 294 * 16);
}

void sunset(QPainter& p, const Scheme& s) {
    // Radii of 50, 42 and 34: the faint discs overlap, so the glow grows stronger towards the sun.
    for (int halo = 3; halo > 0; --halo)
        disc(p, {50, 56}, 26 + halo * 8, faded(s.accent, 0.12));
    disc(p, {50, 56}, 26, s.accent);
    swell(p, 68, 4, 17, faded(s.shadow, 0.6));
    swell(p, 78, 3, 13, s.shadow);
}

void waves(QPainter& p, const Scheme& s) {
    disc(p, {72, 26}, 11, s.accent);
    polygon(p, {{38, 18}, {38, 50}, {20, 50}}, cream);
    polygon(p, {{40, 24}, {53, 50}, {40, 50}}, faded(cream, 0.8));
    polygon(p, {{18, 52}, {56, 52}, {50, 60}, {24, 60}}, s.shadow);
    // Each row is translucent and reaches the bottom, so the water darkens with depth. The first
    // also washes over the foot of the hull.
    for (int row = 0; row < 5; ++row)
        swell(p, 58 + row * 8, 2.2, 4 + row, faded(s.shadow, 0.42));
}

void peaks(QPainter& p, const Scheme& s) {
    disc(p, {28, 28}, 12, s.accent);
    polygon(p, {{10, 100}, {62, 22}, {114, 100}}, faded(s.shadow, 0.65));
    // The snow follows the slopes of the peak behind it: 15 units below the summit, they are 10 to
    // either side, at 52 and 72. Moving one polygon means moving the other.
    polygon(p, {{62, 22}, {72, 37}, {66, 34}, {62, 40}, {58, 34}, {52, 37}}, cream);
    polygon(p, {{-20, 100}, {18, 50}, {46, 82}, {84, 58}, {120, 100}}, s.shadow);
}

void moon(QPainter& p, const Scheme& s) {
    stars(p);
    QPainterPath full, bite;
    full.addEllipse(QPointF(500, 420), 260, 260);
    bite.addEllipse(QPointF(620, 340), 230, 230);
    disc(p, {50, 42}, 33, faded(s.accent, 0.1));
    // Has to come before the change of scale, as it is given in the common units.
    swell(p, 82, 3, 15, s.shadow);
    // Paths are flattened when subtracted: at ten times the size, the corners do not show.
    p.scale(0.1, 0.1);
    p.fillPath(full.subtracted(bite), s.accent);
}

void skyline(QPainter& p, const Scheme& s) {
    disc(p, {68, 32}, 19, s.accent);
    // The heights of the roofs, where a smaller number is a taller house. Eight houses at 12.5
    // units fill the width, each leaving a gap of half a unit.
    constexpr std::array roofs{56, 40, 62, 18, 48, 58, 44, 64};
    for (int i = 0; i < std::ssize(roofs); ++i) {
        p.fillRect(QRectF(i * 12.5, roofs[i], 12, 100), s.shadow);
        // The remainder picks the lit windows without chance, at most one in a row. In the first
        // house, row 59 gives 1, 2 and 3 and stays dark; row 64 gives 0 in its first column, which
        // is lit.
        for (int y = roofs[i] + 3; y < 92; y += 5)
            for (int column = 0; column < 3; ++column)
                if ((y * 7 + column * 5 + i * 3) % 4 == 0)
                    p.fillRect(QRectF(i * 12.5 + 1.8 + column * 3.3, y, 1.7, 2.4), s.accent);
    }
}

void sunburst(QPainter& p, const Scheme& s) {
    const QPointF centre(50, 46);
    // Eighteen rays, each 10 degrees wide with a gap as wide. Their length of 90 passes the
    // farthest corner, about 74 away, and the clip cuts off the rest.
    for (int angle = 0; angle < 360; angle += 20)
        polygon(p, {centre, polar(centre, 90, angle), polar(centre, 90, angle + 10)}, faded(s.accent, 0.4));
    disc(p, centre, 25, s.shadow);
    QPolygonF star;
    // Points at radius 17 and notches at 7 alternate every 36 degrees, which makes a five-pointed
    // star with one point up.
    for (int i = 0; i < 10; ++i)
        star << polar(centre, i % 2 == 0 ? 17 : 7, 90 + i * 36);
    polygon(p, star, s.accent);
    for (int angle = 0; angle < 360; angle += 20)
        disc(p, polar(centre, 22, angle), 1, cream);
}

void spotlights(QPainter& p, const Scheme& s) {
    stars(p);
    // Both beams share this gradient, which is fixed to the picture and not to each polygon: full
    // at the foot, almost gone at the top.
    QLinearGradient beam(0, 95, 0, 0);
    beam.setStops({{0, s.accent}, {1, faded(s.accent, 0.12)}});
    polygon(p, {{18, 95}, {62, 0}, {92, 0}}, beam);
    polygon(p, {{82, 95}, {8, 0}, {38, 0}}, beam);
    disc(p, {50, 55}, 5, s.shadow);
    // Filled with the shadow ink that disc() has just left in the brush.
    p.drawEllipse(QPointF(50, 51.5), 8.5, 1.2);
    polygon(p, {{46, 51}, {47, 46}, {53, 46}, {54, 51}}, s.shadow);
    polygon(p, {{48, 59}, {52, 59}, {60, 64}, {57, 92}, {43, 92}, {40, 64}}, s.shadow);
    swell(p, 88, 1, 20, s.shadow);
}

void rings(QPainter& p, const Scheme& s) {
    // Radii shrink from 40 to 7 while the centres drift up and to the right, ending at (57.2,
    // 41.2), where the last disc is placed.
    for (int ring = 0; ring < 7; ++ring)
        disc(p, {50 + ring * 1.2, 46 - ring * 0.8}, 40 - ring * 5.5, ring % 2 == 0 ? s.accent : s.shadow);
    disc(p, {57.2, 41.2}, 2.5, cream);
}

void diamonds(QPainter& p, const Scheme& s) {
    p.translate(50, 92);
    // The cards turn about a point below them. Starting at -44 and adding 22 before each puts them
    // at -22, 0 and 22 degrees, the last one on top and the brightest.
    p.rotate(-44);
    for (int card = 0; card < 3; ++card) {
        p.rotate(22);
        p.setBrush(faded(s.shadow, 0.4));
        p.drawRoundedRect(QRectF(-18.5, -74, 35, 51), 3, 3);
        p.setBrush(card == 2 ? cream : cream.darker(135 - card * 18));
        p.drawRoundedRect(QRectF(-17, -74, 34, 50), 3, 3);
        polygon(p, {{0, -61}, {9, -49}, {0, -37}, {-9, -49}}, card == 1 ? s.shadow : s.horizon);
    }
}

void keys(QPainter& p, const Scheme& s) {
    disc(p, {34, 30}, 20, s.accent);
    p.translate(-16, 58);
    p.rotate(-16);
    p.fillRect(QRectF(0, -3, 140, 46), s.shadow);
    // A dark key straddles the left edge of its white key, so it is drawn after both neighbours.
    // Skipping 0 and 3 of each seven leaves groups of two and three, as on a piano.
    for (int key = 0; key < 15; ++key) {
        p.fillRect(QRectF(key * 9, 0, 8.3, 40), cream);
        if (key % 7 != 0 && key % 7 != 3)
            p.fillRect(QRectF(key * 9 - 3, -1, 5.4, 25), s.shadow);
    }
}

void reel(QPainter& p, const Scheme& s) {
    const QPointF centre(50, 46);
    p.fillRect(QRectF(50, 70, 50, 9), s.shadow);
    for (int x = 62; x < 100; x += 5)
        p.fillRect(QRectF(x, 73, 2.6, 3), s.accent);
    disc(p, centre, 33, s.shadow);
    disc(p, centre, 31, s.accent);
    for (int angle = 18; angle < 360; angle += 72)
        disc(p, polar(centre, 18.5, angle), 7.5, s.shadow);
    disc(p, centre, 3.5, s.shadow);
}

void screen(QPainter& p, const Scheme& s) {
    p.setPen(QPen(cream, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF{{36, 13}, {50, 29}, {67, 10}});
    // Otherwise the case and the knobs would get a cream outline too.
    p.setPen(Qt::NoPen);
    p.setBrush(s.shadow);
    p.drawRoundedRect(QRectF(15, 28, 70, 50), 7, 7);
    const std::array bars{cream, s.accent, s.horizon.lighter(140), s.horizon, s.accent.darker(150)};
    // Bars are 9.5 wide but only 9.4 apart, so that no seam shows between them.
    for (int i = 0; i < std::ssize(bars); ++i)
        p.fillRect(QRectF(21 + i * 9.4, 34, 9.5, 38), bars[i]);
    disc(p, {76.5, 42}, 3.4, s.accent);
    disc(p, {76.5, 53}, 3.4, cream);
}

void balloons(QPainter& p, const Scheme& s) {
    const std::array inks{s.accent, cream, s.horizon.lighter(160)};
    // A sunflower spiral: the constant turn with a radius growing as the square root spreads the
    // balloons evenly, from the centre for 0 to 26 units out for 25.
    const auto place = [](int i) { return polar({50, 36}, 5.2 * std::sqrt(i), i * 137.5); };
    p.setPen(QPen(faded(cream, 0.5), 0.25));
    // Strings go first, so that the balloons cover their upper ends. The balloons then go from the
    // outermost inwards, leaving the middle one on top.
    for (int i = 0; i < 26; ++i)
        p.drawLine(place(i), QPointF(50, 82));
    p.setPen(QPen(faded(s.shadow, 0.5), 0.3));
    for (int i = 25; i >= 0; --i) {
        p.setBrush(inks[i % inks.size()]);
        p.drawEllipse(place(i), 5.4, 6.4);
    }
}

// A new drawing needs an entry here to be found by paintMotif().
const std::map<std::string, void (*)(QPainter&, const Scheme&)> drawings{
    {"balloons", balloons}, {"diamonds", diamonds}, {"keys", keys},     {"moon", moon},
    {"peaks", peaks},       {"planet", planet},     {"reel", reel},     {"rings", rings},
    {"screen", screen},     {"skyline", skyline},   {"sunset", sunset}, {"spotlights", spotlights},
    {"sunburst", sunburst}, {"waves", waves},
};

} // namespace

// The index wraps round: 7 gives the first scheme again and 9 the third.
Scheme schemeAt(std::size_t index) {
    static const std::array<Scheme, 7> schemes{{
        {"#0B0E1A", "#34539E", "#F2B640", "#0B0E1A"},
        {"#3A0F22", "#C2452D", "#FFD97A", "#170810"},
        {"#0A2229", "#1F7A73", "#FFD97A", "#071316"},
        {"#1B1238", "#7A3A8F", "#F7A98B", "#0F0A20"},
        {"#1B2238", "#5B8DEF", "#F5F1E6", "#121729"},
        {"#121729", "#A32A50", "#F2B640", "#140A14"},
        {"#2B1A0C", "#B5731A", "#FFE9B0", "#150D07"},
    }};
    return schemes[index % schemes.size()];
}

// An unknown name throws before the painter is touched.
void paintMotif(QPainter& painter, const std::string& name, const Scheme& scheme, const QRectF& square) {
    const auto drawing = drawings.find(name);
    if (drawing == drawings.end())
        throw std::runtime_error("unknown motif " + name);
    painter.save();
    // Clip and translation are in the caller's units, so they come before the scale. For a square
    // 300 wide at (20, 40), the drawing's (50, 50) lands on (170, 190). Intersecting keeps any
    // clip that the caller had set.
    painter.setClipRect(square, Qt::IntersectClip);
    painter.translate(square.topLeft());
    painter.scale(square.width() / 100, square.height() / 100);
    QLinearGradient sky(0, 0, 0, 85);
    sky.setStops({{0, scheme.sky}, {1, scheme.horizon}});
    painter.fillRect(QRectF(0, 0, 100, 100), sky);
    painter.setPen(Qt::NoPen);
    drawing->second(painter, scheme);
    painter.restore();
}

} // namespace renderer
