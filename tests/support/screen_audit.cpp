#include "support/screen_audit.h"

#include "core/l10n/language_manager.h"
#include "core/l10n/translate.h"
#include "core/l10n/translator.h"
#include "platform/data/resources.h"
#include "platform/scene/objects.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

#include <QRegularExpression>
#include <QTextLayout>

#include <numbers>

namespace {

// Controls may touch, or overlap by a sliver of their tap margin.
constexpr double Slack = 8;

QString describe(const SeenItem& seen) {
    return QString("%1 \"%2\" at %3,%4").arg(seen.name, seen.text.left(30)).arg(seen.rect.x()).arg(seen.rect.y());
}

QQuickItem* scrollViewOf(QQuickItem* item) {
    while (item && !item->inherits("QQuickFlickable"))
        item = item->parentItem();
    return item;
}

// What is left of an item once the clipping panels around it have cut it.
QRectF partInSight(const SeenItem& seen) {
    QRectF rect = seen.rect;
    for (const QQuickItem* item = seen.item->parentItem(); item != Stage::canvas(); item = item->parentItem())
        if (item->clip())
            rect &= canvasRect(item);
    return rect;
}

// A shade, sheet or pause panel: anything nearly as large as the screen that takes taps without being a control.
bool isModalLayer(const QQuickItem* item) {
    return item->inherits("QQuickMouseArea") && item->width() >= Stage::CanvasWidth &&
           item->height() >= Stage::MinCanvasHeight * 0.6;
}

void checkWording(const SeenItem& seen, QStringList& faults) {
    static const QRegularExpression leftover(R"(\{\w+\}|^[A-Z]\w+(\.\w+)+$)");
    const auto* translator = getComponent<Translator>(seen.item);
    if (translator && !translator->key().isEmpty() && translate(translator->key()).isEmpty())
        faults.append("no translation of " + translator->key());
    else if (seen.text.isEmpty() && (seen.button || qobject_cast<Label*>(seen.item)))
        faults.append("no text in " + describe(seen));
    else if (seen.text.contains(leftover))
        faults.append("a raw key or placeholder in " + describe(seen));
}

// The key of a text of ours: the label's own, else the key whose whole translation it shows, as a popup's message.
QString keyOfOurs(const SeenItem& seen) {
    if (const auto* translator = getComponent<Translator>(seen.item); translator && !translator->key().isEmpty())
        return translator->key();
    static const TranslationTable table = TranslationTable::parse(Resources::text("translations").value());
    const TranslationTable::Column* column = table.find(LanguageManager::instance->GetLanguage());
    if (!column || seen.text.isEmpty())
        return {};
    for (auto text = column->texts.cbegin(); text != column->texts.cend(); ++text)
        if (text.value() == seen.text)
            return text.key();
    return {};
}

// A wrapped text of ours that leaves one word alone on its last line, where a reader takes it for an afterthought.
void checkLastLines(const SeenItem& seen, QStringList& faults) {
    if (!seen.item->property("wrap").toBool())
        return;
    const QString key = keyOfOurs(seen);
    if (!key.isEmpty() && leavesALoneWord(seen.item))
        faults.append("a lone word on the last line of " + key + ": " + describe(seen));
}

void checkPlacement(const QList<SeenItem>& controls, QStringList& faults) {
    const QRectF canvas = canvasRect(Stage::canvas()).adjusted(-1, -1, 1, 1);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const SeenItem& control = controls[i];
        if (!canvas.contains(scrollViewOf(control.item) ? partInSight(control) : control.rect))
            faults.append(describe(control) + " leaves the screen");
        for (const SeenItem& above : controls.mid(i + 1)) {
            const QRectF overlap = partInSight(control) & partInSight(above);
            if (overlap.width() > Slack && overlap.height() > Slack && !control.item->isAncestorOf(above.item))
                faults.append(describe(control) + " lies under " + describe(above));
        }
    }
}

// In a window wider than the canvas, the scenery runs on beside it to the window's edges, where the window alone would
// leave a flat bar of its own colour.
void checkSides(QStringList& faults) {
    if (Stage::canvas()->x() < 1)
        return;
    const QImage shot = Stage::window()->grabWindow();
    for (const int x : {0, shot.width() - 1}) {
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; y += 8)
            drawn = shot.pixelColor(x, y) != Stage::window()->color();
        if (!drawn)
            faults.append(QString("nothing but the window is seen at x = %1, beside the canvas").arg(x));
    }
}

int colourStep(const QColor& one, const QColor& other) {
    return std::max({std::abs(one.red() - other.red()), std::abs(one.green() - other.green()),
                     std::abs(one.blue() - other.blue())});
}

// Nor does it end in a hard edge: a backdrop that is made to run beside the canvas is not cut along the canvas's sides
// by a clipping panel around it.
void checkCutBackdrops(QStringList& faults) {
    const QRectF window(QPointF(), Stage::window()->size());
    if (Stage::canvas()->x() < 1)
        return;
    for (const QQuickItem* item : shownItems()) {
        const QRectF rect = item->mapRectToScene({{}, item->size()});
        if (!(item->flags() & QQuickItem::ItemHasContents) || rect.left() > 1 || rect.right() < window.right() - 1)
            continue;
        QRectF sight = rect;
        for (const QQuickItem* each = item->parentItem(); each; each = each->parentItem())
            if (each->clip())
                sight &= each->mapRectToScene({{}, each->size()});
        if (!sight.isEmpty() && (sight.left() > 1 || sight.right() < window.right() - 1))
            faults.append(QString("a backdrop %1 \"%2\" is cut at the canvas's sides")
                              .arg(item->metaObject()->className(), item->objectName()));
    }
}

// A rounded surface as drawn: a rounded Rectangle, or the kit's Panel, with its corner and border in window pixels.
struct RoundedSurface {
    QQuickItem* item;
    QRectF pixels;
    double radius;
    double border;
};

std::optional<RoundedSurface> roundedSurface(QQuickItem* item, double pixelsPerUnit) {
    const bool panel = item->property("cornerRadius").isValid();
    if (!panel && !item->inherits("QQuickRectangle"))
        return {};
    const double radius = panel
                              ? item->property("cornerRadius").toDouble()
                              : std::min({item->property("radius").toDouble(), item->width() / 2, item->height() / 2});
    const auto* pen = panel ? nullptr : item->property("border").value<QObject*>();
    const double border = panel ? item->property("borderWidth").toDouble()
                          : pen ? pen->property("width").toDouble()
                                : 0;
    const bool opaque = item->property("color").value<QColor>().alpha() == 255 ||
                        (!panel && item->property("gradient").value<QObject*>());
    double opacity = 1;
    for (const QQuickItem* each = item; each; each = each->parentItem())
        opacity *= each->opacity();
    if (radius < 3 || !opaque || opacity < 1)
        return {};
    const QRectF pixels = item->mapRectToScene({{}, item->size()});
    const double scale = pixels.width() / item->width() * pixelsPerUnit;
    return RoundedSurface{item, QRectF(pixels.topLeft() * pixelsPerUnit, pixels.size() * pixelsPerUnit), radius * scale,
                          border * scale};
}

// Points at `depth` pixels inside the edge, round one corner and a few pixels on along both sides, where a clean
// surface changes colour only by its slow blend.
QList<QPointF> cornerRing(const RoundedSurface& surface, int corner, double depth) {
    const double inside = surface.radius - depth;
    if (inside < 3)
        return {};
    const bool right = corner % 2 == 1;
    const bool bottom = corner >= 2;
    const QPointF centre(right ? surface.pixels.right() - surface.radius : surface.pixels.left() + surface.radius,
                         bottom ? surface.pixels.bottom() - surface.radius : surface.pixels.top() + surface.radius);
    const QPointF outwards(right ? 1 : -1, bottom ? 1 : -1);
    // As far along the sides as they run straight.
    const double acrossRun = std::min(4., surface.pixels.width() / 2 - surface.radius);
    const double downRun = std::min(4., surface.pixels.height() / 2 - surface.radius);
    QList<QPointF> points;
    for (double along = acrossRun; along > 0; --along)
        points.append(centre + QPointF(-outwards.x() * along, outwards.y() * inside));
    const int steps = int(std::ceil(inside * std::numbers::pi / 2));
    for (int step = 0; step <= steps; ++step) {
        const double angle = std::numbers::pi / 2 * step / steps;
        points.append(centre +
                      QPointF(outwards.x() * inside * std::sin(angle), outwards.y() * inside * std::cos(angle)));
    }
    for (double along = 1; along <= downRun; ++along)
        points.append(centre + QPointF(outwards.x() * inside, -outwards.y() * along));
    return points;
}

// Rounded surfaces are drawn clean at every scale: no seam, notch or step where a corner meets the sides.
void checkCorners(QStringList& faults) {
    constexpr int Seam = 40;
    const QImage shot = Stage::window()->grabWindow();
    const double pixelsPerUnit = shot.devicePixelRatio();
    const QList<QQuickItem*> shown = shownItems();
    for (qsizetype index = 0; index < shown.size(); ++index) {
        const auto surface = roundedSurface(shown[index], pixelsPerUnit);
        if (!surface)
            continue;
        // What is drawn over the surface, its own words and pictures included, hides its corners.
        QList<QRectF> above;
        const QQuickItem* drawing =
            surface->item->property("cornerRadius").isValid() ? surface->item->childItems().value(0) : nullptr;
        for (const QQuickItem* item : shown.mid(index + 1))
            if (item->flags() & QQuickItem::ItemHasContents &&
                !(drawing && (item == drawing || drawing->isAncestorOf(item))))
                above.append(item->mapRectToScene({{}, item->size()}));
        QRectF sight = QRectF(QPointF(), shot.deviceIndependentSize());
        for (const QQuickItem* item = surface->item->parentItem(); item; item = item->parentItem())
            if (item->clip())
                sight &= item->mapRectToScene({{}, item->size()});

        bool seamless = true;
        // Well inside the border, where pieces part; and, without a border, near the edge, where they leave notches.
        QList<double> depths{surface->border + 2.5};
        if (surface->border == 0)
            depths.append(1.5);
        for (int ring = 0; ring < 4 * depths.size() && seamless; ++ring) {
            std::optional<QColor> last;
            for (const QPointF point : cornerRing(*surface, ring % 4, depths[ring / 4])) {
                const bool hidden = std::ranges::any_of(above, [&](const QRectF& rect) {
                    return rect.adjusted(-1, -1, 1, 1).contains(point / pixelsPerUnit);
                });
                if (hidden || !sight.adjusted(1, 1, -1, -1).contains(point / pixelsPerUnit)) {
                    last.reset();
                    continue;
                }
                const QColor colour = shot.pixelColor(int(std::floor(point.x())), int(std::floor(point.y())));
                if (last && colourStep(*last, colour) > Seam) {
                    const QRectF at = canvasRect(surface->item);
                    faults.append(QString("a seam in the corner of the rounded %1 \"%2\" at %3,%4")
                                      .arg(surface->item->metaObject()->className(), surface->item->objectName())
                                      .arg(at.x())
                                      .arg(at.y()));
                    seamless = false;
                    break;
                }
                last = colour;
            }
        }
    }
}

} // namespace

bool leavesALoneWord(const QQuickItem* label) {
    const QList<QQuickItem*> parts = label->childItems();
    const auto found = std::ranges::find_if(parts, [](const QQuickItem* part) { return part->inherits("QQuickText"); });
    if (found == parts.end())
        return false;
    const QQuickItem* text = *found;
    for (const QString& paragraph : text->property("text").toString().split('\n')) {
        QTextLayout layout(paragraph, text->property("font").value<QFont>());
        layout.setTextOption(QTextOption(Qt::AlignLeft));
        layout.beginLayout();
        QTextLine last;
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++lines) {
            line.setLineWidth(text->width());
            last = line;
        }
        layout.endLayout();
        // Words that a no-break space holds together count as more than one.
        const QString lastLine = paragraph.mid(last.textStart(), last.textLength()).trimmed();
        if (lines > 1 && std::ranges::none_of(lastLine, [](QChar each) { return each.isSpace(); }))
            return true;
    }
    return false;
}

QList<SeenItem> reachableControls() {
    QList<SeenItem> seen = seenItems();
    const QList<QQuickItem*> shown = shownItems();
    const auto lastLayer = shown.rend() - std::find_if(shown.rbegin(), shown.rend(), isModalLayer);
    seen.removeIf([&](const SeenItem& each) {
        return qobject_cast<Label*>(each.item) || shown.indexOf(each.item) < lastLayer || partInSight(each).isEmpty();
    });
    return seen;
}

QStringList auditScreen() {
    QStringList faults;
    for (const SeenItem& each : seenItems()) {
        checkWording(each, faults);
        checkLastLines(each, faults);
    }
    checkPlacement(reachableControls(), faults);
    checkSides(faults);
    checkCutBackdrops(faults);
    checkCorners(faults);
    return faults;
}
