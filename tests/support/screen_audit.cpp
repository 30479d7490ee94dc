#include "support/screen_audit.h"

#include "core/l10n/translate.h"
#include "core/l10n/translator.h"
#include "platform/scene/objects.h"
#include "platform/scene/stage.h"
#include "platform/ui/label.h"

#include <QRegularExpression>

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

} // namespace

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
    for (const SeenItem& each : seenItems())
        checkWording(each, faults);
    checkPlacement(reachableControls(), faults);
    checkSides(faults);
    return faults;
}
