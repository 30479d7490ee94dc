/*
 * Builds one bubble per page and moves the current mark between them. Init() has to come first;
 * bubble clicks, GoPrevious() and GoNext() then all pass through GoToPage(), which raises the
 * event.
 */
#include "core/ui/pagers/bubble_pagination.h"

#include "core/l10n/translate.h"
#include "core/ui/pagers/page_count.h"
#include "platform/scene/objects.h"

void BubblePagination::Init(int elementsCounter, int elementsPerPage) {
    _bubbles.clear();
    _currentPage = 1;
    // 21 elements at 10 per page give (21 - 1) / 10 + 1 = 3 pages.
    setTotalPages(pageCount(elementsCounter, elementsPerPage));
    object()->setVisible(_totalPages > 1);
    destroyChildren(object());

    for (int page = 1; page <= _totalPages; ++page) {
        auto* bubble = _bubbles.emplace_back(instantiate<BubblePaginationButtonBehaviour>(buttonPrefab, object()));
        bubble->object()->setObjectName("Bubble " + QString::number(page));
        bubble->setCurrent(page == 1);
        bubble->button->setText(translate("Pager.Page").replace("{n}", QString::number(page)));
        bubble->button->setAction(this, [this, page] { GoToPage(page); });
    }
}

// Pages out of range are ignored, so GoNext() on the last page does nothing. `force` raises the
// event again for the current page.
void BubblePagination::GoToPage(int page, bool force) {
    if (page < 1 || page > _totalPages || (page == _currentPage && !force))
        return;
    _bubbles[_currentPage - 1]->setCurrent(false);
    _currentPage = page;
    _bubbles[page - 1]->setCurrent(true);
    OnChangePage.raise(page);
}
