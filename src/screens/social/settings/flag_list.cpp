/*
 * Lists entries with their flags and keeps one of them as the current choice. show() sets the
 * manager before mark(), which already asks it for a flag; a tap goes through mark() and then
 * raises OnChosen.
 */
#include "screens/social/settings/flag_list.h"

#include "platform/scene/objects.h"

namespace {

// Rows left in sight above the current choice, so that the list reads as opened at it rather than cut there.
constexpr int RowsAboveCurrent = 2;

} // namespace

void FlagList::show(const QList<SData>& entries, const IFlagManager* manager, const QString& current) {
    _entries = entries;
    _manager = manager;
    mark(current);
    view->reload(this);
    // A choice at index 5 scrolls to cell 3, one at index 1 to cell 0; an unlisted code does not
    // scroll.
    if (const auto chosen = std::ranges::find(_entries, current, &SData::code); chosen != _entries.end())
        Q_EMIT view->scrollToCell(std::max(0, int(chosen - _entries.begin()) - RowsAboveCurrent));
}

void FlagList::mark(const QString& chosen) {
    setCode(chosen);
    setFlag(_manager->GetFlagSprite(chosen));
}

void FlagList::fillCell(QQuickItem* cell, int index) {
    const SData& entry = _entries.at(index);
    auto* row = getComponent<FlagPanelBehaviour>(cell);
    row->setCode(entry.code);
    row->flag->setSprite(_manager->GetFlagSprite(entry.code));
    row->button->setText(entry.libelle.toUpper());
    // The code is copied, because the entry reference ends with this call.
    row->button->setAction(this, [this, chosen = entry.code] {
        if (chosen == code())
            return;
        mark(chosen);
        OnChosen.raise(chosen);
    });
}
